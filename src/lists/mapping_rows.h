#pragma once

#include <QColor>
#include <QString>

namespace quennel {

class StatementList;

// The rows of the mapping lists lvOpportunity and lvThreat: parent rows keyed like their opportunity
// or threat, each followed by the strengths and weaknesses mapped onto it. A mapped row is keyed
// parent key, "-", statement key ("O3-S1"), and hangs under the parent whose key comes before the "-".

inline const QColor mappedStrengthColor{0, 120, 60};
inline const QColor mappedWeaknessColor{200, 0, 0};
inline constexpr int mappedRowIndent = 2;

QString mappingKey(const QString &parentKey, const QString &statementKey);

// Whether any row hangs under the parent row keyed parentKey.
bool hasRowsUnder(const StatementList &mapping, const QString &parentKey);

// Writes text into every mapped row of the statement, from the first row to the last.
void setMappedRowTexts(StatementList &mapping, const QString &statementKey, const QString &text);

// Takes every mapped row of the statement out of the mapping list.
void removeMappedRows(StatementList &mapping, const QString &statementKey);

// Moves the parent row keyed parentKey, together with the rows mapped under it, so that it becomes the
// rank-th parent row of the list, or the last one when there are fewer. The other rows keep their order.
void moveParentRow(StatementList &mapping, const QString &parentKey, int rank);

} // namespace quennel
