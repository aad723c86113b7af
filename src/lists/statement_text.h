#pragma once

#include <QString>
#include <QStringView>

namespace quennel {

// The text without its leading and trailing spaces; tabs and other white space are kept.
inline QStringView trimSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

// CR, LF and the Unicode line and paragraph separators.
inline bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// True when the text holds a line break as singleLine sees one.
bool holdsLineBreak(QStringView text);

// The text on one line: every line break (CR LF, CR, LF, and the Unicode line and paragraph separators)
// becomes one space. A statement, a name or a file field holds one line; the files have no way to carry more.
QString singleLine(QStringView text);

// A statement as the files hold it: on one line, without surrounding spaces.
QString statementLine(QStringView text);

} // namespace quennel
