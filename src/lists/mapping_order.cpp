#include "lists/mapping_order.h"

#include "lists/statement_text.h"

#include <QHash>

namespace quennel {

std::vector<int> rowsInStatementOrder(const std::vector<MappingRowOutline> &rows, const QStringList &statementKeys)
{
    // Each parent row starts a group that runs to the next parent row; the rows above the first one
    // belong to no parent.
    std::vector<int> groupStarts;
    QHash<QString, QList<int>> groupsByKey; // a key held by several parent rows lists each, in row order
    for (int row = 0; row < int(rows.size()); ++row)
        if (rows[size_t(row)].parent) {
            groupsByKey[rows[size_t(row)].key].append(int(groupStarts.size()));
            groupStarts.push_back(row);
        }
    const int groups = int(groupStarts.size());
    const auto groupEnd = [&](int group) {
        return group + 1 < groups ? groupStarts[size_t(group) + 1] : int(rows.size());
    };

    std::vector<int> order;
    order.reserve(rows.size());
    for (int row = 0; row < (groups > 0 ? groupStarts.front() : int(rows.size())); ++row)
        order.push_back(row);
    std::vector<bool> placed(size_t(groups), false);
    const auto place = [&](int group) {
        placed[size_t(group)] = true;
        for (int row = groupStarts[size_t(group)]; row < groupEnd(group); ++row)
            order.push_back(row);
    };
    QHash<QString, qsizetype> nextOfKey;
    for (const QString &key : statementKeys) {
        const auto found = groupsByKey.constFind(key);
        if (key.isEmpty() || found == groupsByKey.cend())
            continue;
        qsizetype &next = nextOfKey[key];
        if (next < found->size())
            place(found->at(next++));
    }
    for (int group = 0; group < groups; ++group)
        if (!placed[size_t(group)])
            place(group);
    return order;
}

QString parentRowKey(const QString &key, QChar letter, int parentNumber)
{
    return trimSpaces(key).isEmpty() ? letter + QString::number(parentNumber) : key;
}

} // namespace quennel
