#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace quennel {

// The order of a mapping list's rows that follows its opportunity or threat list. The program and both
// reports put the rows of a stored analysis in this one order, whatever order the file holds them in.

// A mapping-list row as its order sees it: a parent row with the key it is known by, or a row mapped
// under the parent row above it.
struct MappingRowOutline {
    bool parent = false;
    QString key;
};

// The rows, as indexes into rows, with the parent rows in the order of statementKeys: the rows above the
// first parent row stay first; then, for each statement in turn, the first parent row of its key not yet
// placed, with the rows under it; then, in the order they stood, the parent rows that no statement ranks
// (unknown keys, a key held twice), with theirs. No row is left out.
std::vector<int> rowsInStatementOrder(const std::vector<MappingRowOutline> &rows, const QStringList &statementKeys);

// The key a parent row of a stored mapping list is known by: its own, or, when it has none, the list's
// letter ("O" or "T") followed by the row's number among the list's parent rows.
QString parentRowKey(const QString &key, QChar letter, int parentNumber);

} // namespace quennel
