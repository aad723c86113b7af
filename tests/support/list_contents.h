/*
 * Flattens a StatementList into string lists, so that a test can compare whole lists with a single
 * QCOMPARE.
 */
#pragma once

#include "lists/statement_list.h"

#include <QStringList>

namespace quennel::test {

// A list's texts, keys or sub-items from position 1 down, for comparing whole lists.
inline QStringList column(const StatementList &list, const QString &(StatementList::*field)(int) const)
{
    // field is a pointer to a const getter that takes a position and returns a const QString
    // reference; text, key and subItem all fit it.
    QStringList result;
    for (int position = 1; position <= list.count(); ++position)
        result.append((list.*field)(position));
    return result;
}

inline QStringList textsOf(const StatementList &list) { return column(list, &StatementList::text); }
inline QStringList keysOf(const StatementList &list) { return column(list, &StatementList::key); }
inline QStringList subItemsOf(const StatementList &list) { return column(list, &StatementList::subItem); }

// Everything a list's rows hold, one "key|text|sub-item|icon|colour|indent" line per row.
inline QStringList rowsOf(const StatementList &list)
{
    QStringList result;
    for (int position = 1; position <= list.count(); ++position) {
        // An invalid colour, meaning none was set, becomes an empty field, so rows without a
        // colour compare equal.
        const QColor colour = list.textColor(position);
        // A row keyed "S1" with text "Cheap", no sub-item, icon 1, no colour and indent 0 gives
        // "S1|Cheap||1||0".
        result.append(QStringList{list.key(position), list.text(position), list.subItem(position),
                                  QString::number(list.icon(position)), colour.isValid() ? colour.name() : QString(),
                                  QString::number(list.indent(position))}
                          .join(u'|'));
    }
    return result;
}

} // namespace quennel::test
