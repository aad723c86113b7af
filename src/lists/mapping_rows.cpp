#include "lists/mapping_rows.h"

#include "lists/statement_list.h"

namespace quennel {
namespace {

// A mapped row of the statement: its key, cut at every "-", gives exactly two parts, the second
// being the statement's key.
bool isMappedRowOf(const QString &rowKey, const QString &statementKey)
{
    const qsizetype dash = rowKey.indexOf(u'-');
    return dash >= 0 && rowKey.indexOf(u'-', dash + 1) < 0 && QStringView(rowKey).sliced(dash + 1) == statementKey;
}

} // namespace

QString mappingKey(const QString &parentKey, const QString &statementKey)
{
    return parentKey + u'-' + statementKey;
}

bool hasRowsUnder(const StatementList &mapping, const QString &parentKey)
{
    const QString keyStart = parentKey + u'-';
    for (int position = 1; position <= mapping.count(); ++position)
        if (mapping.key(position).startsWith(keyStart))
            return true;
    return false;
}

void setMappedRowTexts(StatementList &mapping, const QString &statementKey, const QString &text)
{
    for (int position = 1; position <= mapping.count(); ++position)
        if (isMappedRowOf(mapping.key(position), statementKey))
            mapping.setText(position, text);
}

void removeMappedRows(StatementList &mapping, const QString &statementKey)
{
    // The row that moves up into a freed position is examined next.
    int position = 1;
    while (position <= mapping.count()) {
        if (isMappedRowOf(mapping.key(position), statementKey))
            mapping.remove(position);
        else
            ++position;
    }
}

} // namespace quennel
