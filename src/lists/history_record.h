#pragma once

#include "lists/mapping_rows.h"

#include <QList>
#include <QString>

#include <optional>

namespace quennel {

// One entry of the undo or redo history: the action that reverses a change, the row's 1-based
// position, its key, the statement's text and an extra field: the removed mapping rows of an
// Analyze opportunity or threat, or in an edit record the text the edit left in the row. Stored as
// one string whose fields are joined by the program's history field separator.
struct HistoryRecord {
    QString action;
    int index = 0;
    QString key;
    QString text;
    QString extra;
    // What an Analyze statement returns with besides its text, in the records that put one back: its
    // contributor prefix and, for a strength or weakness, where its removal took its mapped rows from
    // in lvOpportunity and lvThreat. A record that holds any of them has these three more fields.
    QString prefix{};
    QList<MappedRowPlace> opportunityMappings{};
    QList<MappedRowPlace> threatMappings{};

    // A field that itself holds the separator is escaped, so that every record keeps its fields and a
    // statement's text comes back whole.
    QString join() const;
    // nullopt for a record with fewer than four fields or an index that is not a number. The extra
    // field is read from a record of five or eight fields, the three after it from one of eight.
    static std::optional<HistoryRecord> split(const QString &record);
};

// The code of a history action: verb ("ADD", "DEL" or "EDIT"), stage ('B' or 'A') and quadrant letter,
// such as "DEL_B_S".
QString historyAction(const QString &verb, QChar stage, const QString &quadrant);

// A mapping-list row named in the extra field: "key|position," for each row.
struct RemovedRow {
    QString key;
    int position = 0;
};

// One row's element of an extra field: "key|position,".
QString removedRowElement(const QString &key, int position);

// The rows of an extra field; empty pieces and pieces without exactly one "|" are skipped.
QList<RemovedRow> removedRows(const QString &extra);

} // namespace quennel
