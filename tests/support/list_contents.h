#pragma once

#include "lists/statement_list.h"

#include <QStringList>

namespace quennel::test {

// A list's texts, keys or sub-items from position 1 down, for comparing whole lists.
inline QStringList column(const StatementList &list, const QString &(StatementList::*field)(int) const)
{
    QStringList result;
    for (int position = 1; position <= list.count(); ++position)
        result.append((list.*field)(position));
    return result;
}

inline QStringList textsOf(const StatementList &list) { return column(list, &StatementList::text); }
inline QStringList keysOf(const StatementList &list) { return column(list, &StatementList::key); }
inline QStringList subItemsOf(const StatementList &list) { return column(list, &StatementList::subItem); }

} // namespace quennel::test
