#pragma once

#include "lists/statement_list.h"

namespace quennel {

// What a drop does to the lists. Each takes the row the drop landed on as its 1-based position, 0 for
// none; a drop always works on the selected row of the list where the drag began, which is the
// dragged row, since pressing the mouse on a row selects it.

// Reordering: moves the list's selected row to just below the row it was dropped on, keeping everything
// it holds, and returns its new position, 0 when it did not move. A row dropped on itself keeps its
// place; nothing ever becomes the first row this way.
int moveDroppedItem(StatementList &list, int droppedOn);
// Where moveDroppedItem puts the selected row; 0 when it stays where it is.
int movedItemDestination(const StatementList &list, int droppedOn);

// Ranking an opportunity or threat of an Analyze consolidation list: moves it as moveDroppedItem does,
// then puts the parent rows of the mapping list, with the rows mapped under them, in the ranked order
// (followStatementOrder), so that the mapping page, the saved analysis and the reports follow the ranking.
// Returns whether the statement moved.
bool rankDroppedItem(StatementList &list, StatementList &mapping, int droppedOn);

// Mapping: inserts source's selected row, a strength (StrengthIcon) or a weakness (WeaknessIcon), as a
// mapped row under the parent row of target that it was dropped on, and selects it. Under a parent,
// the strengths come first, then the weaknesses, each newest first.
void mapDroppedItem(StatementList &source, StatementList &target, int droppedOn, QuadrantIcon kind);

// Unmapping: takes the mapping list's selected row away when it carries icon; returns whether it did.
bool unmapSelectedRow(StatementList &mapping, QuadrantIcon icon);

} // namespace quennel
