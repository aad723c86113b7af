#pragma once

#include "lists/statement_list.h"

#include <QColor>
#include <QList>
#include <QString>

namespace quennel {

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

// Inserts a mapped row at position: a strength (StrengthIcon) or a weakness (WeaknessIcon) with its
// text and its statement's contributor prefix, in the colour of its kind and indented under its parent.
void insertMappedRow(StatementList &mapping, int position, const QString &key, const QString &text,
                     const QString &prefix, QuadrantIcon kind);

// Where a mapped row stood: place rows below the parent row keyed parentKey, or below the top of the
// list when no row has that key.
struct MappedRowPlace {
    QString parentKey;
    int place = 0;
};

// Takes every mapped row of the statement out of the mapping list, from the first row to the last, and
// returns where each stood: its position, told from its parent row's position right after it was taken.
QList<MappedRowPlace> takeMappedRows(StatementList &mapping, const QString &statementKey);

// Puts the mapped rows that takeMappedRows took back where they stood, the last taken first, with
// text and prefix; they follow their parent rows should those have moved. A row whose key the list
// holds already stays out.
void putMappedRowsBack(StatementList &mapping, const QString &statementKey, const QList<MappedRowPlace> &places,
                       const QString &text, const QString &prefix, QuadrantIcon kind);

// Puts the parent rows, each with the rows mapped under it, in the order of their statements in the
// opportunity or threat list (rowsInStatementOrder). Rows already in that order stay where they are.
void followStatementOrder(StatementList &mapping, const StatementList &statements);

// Where the parent row of the statement that stands last in statements goes in a mapping list that
// follows their order: after every parent row a statement ranks, before the trailing ones none ranks.
int placeOfLastParent(const StatementList &mapping, const StatementList &statements);

} // namespace quennel
