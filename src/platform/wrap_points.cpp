#include "platform/wrap_points.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace quennel {
namespace {

// Longer than the words of a sentence, so that these never break inside.
constexpr int longestStretch = 30;

constexpr QChar zeroWidthSpace(0x200B);

bool isPathSeparator(QStringView character) { return character == u"/" || character == u"\\"; }

// A stretch of text that may wrap only at its end. When its characters before the blanks at its end are more
// than longestStretch, it gets wrap points after each path separator and after every longestStretch
// characters since the last wrap point.
QString withWrapPointsInside(QStringView stretch)
{
    qsizetype end = stretch.size();
    while (end > 0 && stretch.at(end - 1).isSpace())
        --end;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stretch.data(), end);
    QList<qsizetype> bounds{0}; // of each character before the blanks
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary())
        bounds.append(at);
    if (bounds.size() - 1 <= longestStretch)
        return stretch.toString();
    QString shown;
    int sinceWrap = 0;
    for (qsizetype n = 1; n < bounds.size(); ++n) {
        const QStringView character = stretch.sliced(bounds.at(n - 1), bounds.at(n) - bounds.at(n - 1));
        shown += character;
        ++sinceWrap;
        if (n + 1 < bounds.size() && (isPathSeparator(character) || sinceWrap == longestStretch)) {
            shown += zeroWidthSpace;
            sinceWrap = 0;
        }
    }
    shown += stretch.sliced(end);
    return shown;
}

} // namespace

QString withWrapPoints(const QString &text)
{
    QTextBoundaryFinder wraps(QTextBoundaryFinder::Line, text);
    QString shown;
    shown.reserve(text.size() + text.size() / longestStretch);
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = wraps.toNextBoundary();
        if (to <= from)
            to = text.size();
        shown += withWrapPointsInside(QStringView(text).sliced(from, to - from));
        from = to;
    }
    return shown;
}

} // namespace quennel
