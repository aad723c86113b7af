#include "lists/mapping_rows.h"

#include <algorithm>

namespace quennel {
namespace {

// A mapped row of the statement: its key, cut at every "-", gives exactly two parts, the second
// being the statement's key.
bool isMappedRowOf(const QString &rowKey, const QString &statementKey)
{
    const qsizetype dash = rowKey.indexOf(u'-');
    return dash >= 0 && rowKey.indexOf(u'-', dash + 1) < 0 && QStringView(rowKey).sliced(dash + 1) == statementKey;
}

// Mapped rows carry the icon of their strength or weakness; every other row is a parent row.
bool isParentRow(const StatementList &mapping, int position)
{
    const int icon = mapping.icon(position);
    return icon != StrengthIcon && icon != WeaknessIcon;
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

void insertMappedRow(StatementList &mapping, int position, const QString &key, const QString &text,
                     const QString &prefix, QuadrantIcon kind)
{
    mapping.add(position, key, text, kind);
    mapping.setSubItem(position, prefix);
    mapping.setTextColor(position, kind == StrengthIcon ? mappedStrengthColor : mappedWeaknessColor);
    setListItemIndent(mapping, position, mappedRowIndent);
}

QList<MappedRowPlace> takeMappedRows(StatementList &mapping, const QString &statementKey)
{
    QList<MappedRowPlace> places;
    // The row that moves up into a freed position is examined next.
    int position = 1;
    while (position <= mapping.count()) {
        const QString rowKey = mapping.key(position);
        if (!isMappedRowOf(rowKey, statementKey)) {
            ++position;
            continue;
        }
        mapping.remove(position);
        const QString parentKey = rowKey.first(rowKey.indexOf(u'-'));
        places.append({parentKey, position - mapping.positionOfKey(parentKey)});
    }
    return places;
}

void putMappedRowsBack(StatementList &mapping, const QString &statementKey, const QList<MappedRowPlace> &places,
                       const QString &text, const QString &prefix, QuadrantIcon kind)
{
    for (auto row = places.crbegin(); row != places.crend(); ++row) {
        const QString key = mappingKey(row->parentKey, statementKey);
        if (mapping.positionOfKey(key) != 0)
            continue;
        const int position = std::clamp(mapping.positionOfKey(row->parentKey) + row->place, 1, mapping.count() + 1);
        insertMappedRow(mapping, position, key, text, prefix, kind);
    }
}

void moveParentRow(StatementList &mapping, const QString &parentKey, int rank)
{
    const int first = mapping.positionOfKey(parentKey);
    if (first == 0)
        return;
    int last = first;
    while (last < mapping.count() && !isParentRow(mapping, last + 1))
        ++last;
    const int size = last - first + 1;

    // Where the group starts once moved: at the place of the rank-th of the other parent rows, or at
    // the end of the list.
    int start = mapping.count() - size + 1;
    int parentsSeen = 0;
    for (int position = 1; position <= mapping.count(); ++position) {
        if (position >= first && position <= last)
            continue;
        if (isParentRow(mapping, position) && ++parentsSeen == rank) {
            start = position < first ? position : position - size;
            break;
        }
    }

    // Row by row, keeping the group's own order.
    if (start < first)
        for (int row = 0; row < size; ++row)
            mapping.move(first + row, start + row);
    else if (start > first)
        for (int row = 0; row < size; ++row)
            mapping.move(first, start + size - 1);
}

} // namespace quennel
