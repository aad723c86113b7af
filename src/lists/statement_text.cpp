#include "lists/statement_text.h"

#include <algorithm>

namespace quennel {

bool holdsLineBreak(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isLineBreak);
}

QString singleLine(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // CR LF is one line break: its LF gives the space.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        line += isLineBreak(c) ? QChar(u' ') : c;
    }
    return line;
}

QString statementLine(QStringView text)
{
    return trimSpaces(singleLine(text)).toString();
}

} // namespace quennel
