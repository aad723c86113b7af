/*
 * Carries out the drops between the lists: reordering, ranking, mapping and unmapping rows.
 * movedItemDestination works out where the dragged row lands, moveDroppedItem applies it, and
 * rankDroppedItem then realigns the mapping list.
 */
#include "lists/list_drops.h"

#include "lists/mapping_rows.h"

#include <algorithm>

namespace quennel {
namespace {

// Whether a row of a parent's group is a mapped strength ("O1-S3").
bool isMappedStrength(const QString &rowKey)
{
    // Only the character right after the first dash is tested: "O1-S3" counts, while "O1-W2" and a
    // key without a dash do not.
    const qsizetype dash = rowKey.indexOf(u'-');
    return dash >= 0 && QStringView(rowKey).sliced(dash + 1).startsWith(u'S');
}

} // namespace

int movedItemDestination(const StatementList &list, int droppedOn)
{
    const int moved = list.selected();
    if (droppedOn == 0 || moved == 0)
        return 0;
    // Below the target: from above, the target moves up into the freed place.
    const int to = moved < droppedOn ? droppedOn : std::min(droppedOn + 1, moved);
    // Row 2 dropped on 5 goes to 5, and row 5 dropped on 2 goes to 3. Row 3 dropped on 2 gives
    // min(3, 3) = 3, its own place, so the result is 0.
    return to == moved ? 0 : to;
}

int moveDroppedItem(StatementList &list, int droppedOn)
{
    const int to = movedItemDestination(list, droppedOn);
    if (to == 0)
        return 0;
    list.move(list.selected(), to);
    list.setSelected(to);
    return to;
}

bool rankDroppedItem(StatementList &list, StatementList &mapping, int droppedOn)
{
    const int rank = moveDroppedItem(list, droppedOn);
    if (rank == 0)
        return false;
    followStatementOrder(mapping, list);
    return true;
}

void mapDroppedItem(StatementList &source, StatementList &target, int droppedOn, QuadrantIcon kind)
{
    const int statement = source.selected();
    if (droppedOn == 0 || statement == 0 || (kind != StrengthIcon && kind != WeaknessIcon))
        return;
    // A weakness skips the strengths already mapped under the parent. With the parent at 4 and a
    // mapped strength at 5, the weakness goes to 6, while a strength goes to 5.
    int position = droppedOn + 1;
    if (kind == WeaknessIcon)
        while (position <= target.count() && isMappedStrength(target.key(position)))
            ++position;
    insertMappedRow(target, position, mappingKey(target.key(droppedOn), source.key(statement)), source.text(statement),
                    source.subItem(statement), kind);
    target.setSelected(position);
}

bool unmapSelectedRow(StatementList &mapping, QuadrantIcon icon)
{
    const int selected = mapping.selected();
    if (selected == 0 || mapping.icon(selected) != icon)
        return false;
    mapping.remove(selected);
    return true;
}

} // namespace quennel
