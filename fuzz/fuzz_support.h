#pragma once

#include "files/session_format.h"
#include "files/text_file.h"
#include "lists/statement_keys.h"
#include "lists/statement_lists.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace quennel::fuzz {

// The lines the program reads from a file holding these bytes.
inline QStringList linesOf(const std::uint8_t *data, size_t size)
{
    return splitTextLines(decodeText(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))));
}

// The lines as they come back after being written to a file and read again.
inline QStringList rewritten(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return splitTextLines(decodeText(encodeText(text)));
}

// The state one read works on, emptied for every input (the lists are kept: making them is slow).
struct Session {
    StatementLists lists;
    KeyCounters keys;
    SessionControls controls;

    Session &fresh()
    {
        for (StatementList *list : lists.all())
            list->clear();
        keys.resetKeys();
        controls = {};
        return *this;
    }
};

inline void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "round trip broken: %s\n", what);
        std::abort();
    }
}

inline bool sameRows(const StatementList &a, const StatementList &b)
{
    if (a.count() != b.count())
        return false;
    for (int p = 1; p <= a.count(); ++p) {
        if (a.key(p) != b.key(p) || a.subItem(p) != b.subItem(p) || a.text(p) != b.text(p) || a.icon(p) != b.icon(p)
            || a.indent(p) != b.indent(p) || a.textColor(p) != b.textColor(p))
            return false;
    }
    return true;
}

} // namespace quennel::fuzz
