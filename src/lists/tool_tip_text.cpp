#include "lists/tool_tip_text.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace quennel {

QString literalToolTip(const QString &text, const QFont &font, int availableWidth)
{
    const QFontMetrics metrics(font);
    // Room for the tip's own frame and margins.
    const int width = std::max(std::min(80 * metrics.horizontalAdvance(u'x'), availableWidth - 2 * metrics.height()),
                               metrics.horizontalAdvance(u'W'));
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A space where a line breaks stays at the end of that line, so the lines joined give the text back.
        lines.append(text.mid(line.textStart(), line.textLength()).toHtmlEscaped());
    }
    layout.endLayout();
    // Preformatted, so that Qt neither collapses spaces nor wraps the lines again.
    return QStringLiteral("<p style='white-space:pre'>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
}

} // namespace quennel
