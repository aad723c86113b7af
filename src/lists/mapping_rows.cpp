#include "lists/mapping_rows.h"

#include "lists/mapping_order.h"

#include <algorithm>
#include <numeric>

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

void followStatementOrder(StatementList &mapping, const StatementList &statements)
{
    std::vector<MappingRowOutline> rows;
    rows.reserve(size_t(mapping.count()));
    for (int position = 1; position <= mapping.count(); ++position)
        rows.push_back({isParentRow(mapping, position), mapping.key(position)});
    QStringList statementKeys;
    statementKeys.reserve(statements.count());
    for (int position = 1; position <= statements.count(); ++position)
        statementKeys.append(statements.key(position));
    const std::vector<int> order = rowsInStatementOrder(rows, statementKeys);

    // From the top down, each row moves up to its place; standing[i] is the row now at position i + 1.
    std::vector<int> standing(order.size());
    std::iota(standing.begin(), standing.end(), 0);
    for (size_t place = 0; place < order.size(); ++place) {
        const auto row = std::find(standing.begin() + qsizetype(place), standing.end(), order[place]);
        const auto from = size_t(row - standing.begin());
        if (from == place)
            continue;
        mapping.move(int(from) + 1, int(place) + 1);
        std::rotate(standing.begin() + qsizetype(place), row, row + 1);
    }
}

int placeOfLastParent(const StatementList &mapping, const StatementList &statements)
{
    // Only the rows from the last ranked parent row on are looked at: an add stays quick in a long list.
    int place = mapping.count() + 1;
    for (int position = mapping.count(); position >= 1; --position) {
        if (!isParentRow(mapping, position))
            continue;
        if (statements.positionOfKey(mapping.key(position)) > 0)
            break;
        place = position;
    }
    return place;
}

} // namespace quennel
