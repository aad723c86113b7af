/*
 * Builds the correlation report as HTML lines and writes it. htmlReportLines opens one outer table
 * with a header row, appendPass adds the opportunity mapping and then the threat mapping with a
 * priority counter shared between them, and writeHtmlReport reads the analyze file, writes the
 * lines to report.htm and hands that file to the shell. All statement text goes through
 * escapeReportText, so every line is ASCII.
 */
#include "reports/html_report.h"

#include "app/mod_main.h"
#include "files/write_failure.h"
#include "platform/platform.h"

namespace quennel {
namespace {

const QLatin1StringView nestedTableStart(
    "<table width='90%' border='1' align='center' cellpadding='0' cellspacing='0'>");
const QLatin1StringView tableEnd("</table>");

// Closes the parent's first cell and adds its priority and an empty action cell; priority was
// already raised for this parent, so the first parent row shows 1.
QString parentRowEnd(int priority)
{
    return QStringLiteral("</td><td align='center'>") + QString::number(priority)
           + QStringLiteral("</td><td>&nbsp;</td></tr>");
}

// One pass over a mapping list. Each parent row's first cell stays open so that the nested table of
// its mapped rows lies inside it; the row is closed before the next parent row or at the end.
void appendPass(QStringList &lines, const ReportList &mapping, int &priority)
{
    bool nestedOpen = false;
    bool parentOpen = false;
    for (const ReportEntry &entry : mapping.entries()) {
        // Rows other than Parent belong to the nested table of the last parent row.
        const MappingRowKind kind = mappingRowKind(entry.key);
        if (kind == MappingRowKind::Parent) {
            if (nestedOpen)
                lines.append(tableEnd);
            nestedOpen = false;
            // The previous parent is closed only after its nested table, which sits inside that
            // parent's first cell.
            if (parentOpen)
                lines.append(parentRowEnd(priority));
            lines.append(QStringLiteral("<tr><td><strong> ") + escapeReportText(entry.text)
                         + QStringLiteral("</strong>"));
            ++priority;
            parentOpen = true;
            continue;
        }
        if (!nestedOpen)
            lines.append(nestedTableStart);
        nestedOpen = true;
        // Every mapped row that is not a Strength is marked as a weakness.
        const QLatin1StringView sign = kind == MappingRowKind::Strength ? QLatin1StringView("+")
                                                                        : QLatin1StringView("-");
        lines.append(QStringLiteral("<tr><td width='10%' align='center'>") + sign + QStringLiteral("</td><td>")
                     + escapeReportText(entry.text) + QStringLiteral("</td></tr>"));
    }
    // The last parent and its table have no following parent row to close them.
    if (nestedOpen)
        lines.append(tableEnd);
    if (parentOpen)
        lines.append(parentRowEnd(priority));
}

} // namespace

QString htmlReportPath()
{
    return modMain::joinPath(modMain::systemFolder(), QStringLiteral("report.htm"));
}

QString escapeReportText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // Working on code points keeps a surrogate pair as one reference: U+1F600 becomes &#128512;,
    // and é becomes &#233;.
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'&': escaped += QLatin1StringView("&amp;"); break;
        case U'<': escaped += QLatin1StringView("&lt;"); break;
        case U'>': escaped += QLatin1StringView("&gt;"); break;
        case U'"': escaped += QLatin1StringView("&quot;"); break;
        case U'\'': escaped += QLatin1StringView("&#39;"); break;
        default:
            // ASCII other than the five markup characters passes unchanged.
            if (c < 0x80)
                escaped += QChar(char16_t(c));
            else
                escaped += QStringLiteral("&#%1;").arg(uint(c));
        }
    }
    return escaped;
}

QStringList htmlReportLines(const ReportLists &lists)
{
    // The header row's three columns (50%, 10%, 40%) match the parent rows' cells: statement,
    // priority, actions.
    QStringList lines = {
        QStringLiteral("<table width='85%' border='1' align='center' cellpadding='0' cellspacing='0'>"),
        QStringLiteral("<tr bgcolor='#003399'><td width='50%' height='30' bgcolor='#003399'>"),
        QStringLiteral("<strong><font color='#FFFFFF' face='Verdana, Arial, Helvetica, sans-serif'>"),
        QStringLiteral("Opportunity / Threat<br>&nbsp;&nbsp;&nbsp;&nbsp;+Strength / -Weakness</font></strong></td>"),
        QStringLiteral("<td width='10%' height='30'><strong><font color='#FFFFFF' "
                       "face='Verdana, Arial, Helvetica, sans-serif'>Priority</font></strong></td>"),
        QStringLiteral("<td width='40%' height='30'><strong><font color='#FFFFFF' "
                       "face='Verdana, Arial, Helvetica, sans-serif'>"),
        QStringLiteral("Actions to Address</font></strong></td></tr>"),
    };
    // Opportunities and threats stand in one table, so the threats continue the numbering.
    int priority = 0;
    appendPass(lines, lists.opportunityMapping, priority);
    appendPass(lines, lists.threatMapping, priority);
    // Closes the outer table opened by the first header line.
    lines.append(tableEnd);
    return lines;
}

bool writeHtmlReport(const QString &analyzeFile, const QString &separator)
{
    if (!modMain::fileExists(analyzeFile)) {
        msgBox(QStringLiteral("File does not exists."), MsgStyle::Critical, modMain::appTitle);
        return false;
    }
    // Reading the lists may throw; nothing has been written at that point.
    const QStringList lines = htmlReportLines(readReportLists(analyzeFile, separator));

    QByteArray content;
    for (const QString &line : lines)
        content += line.toLatin1() + "\r\n";
    const QString report = htmlReportPath();
    // On failure the message names the report file and nothing is opened.
    if (const WriteResult written = replaceFile(report, content); !written) {
        showWriteFailure(report, written);
        return false;
    }
    platform().shell->open(report);
    return true;
}

} // namespace quennel
