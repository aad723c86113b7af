#pragma once

class QPoint;

namespace quennel {

class frmMain;
class StatementList;

// The mouse's three jobs between the main window's lists: reordering the opportunity and threat lists
// of both stages, mapping strengths and weaknesses onto the opportunities and threats of the mapping
// pages, and unmapping them again. Nothing of it is recorded in the undo history.

// A drag begun in the list origin (nullptr when not in one of the lists) passes over a list: dragSource
// becomes the kind of statement it carries, "S" from a mapping page's strengths, "W" from its weaknesses,
// empty from anywhere else. A drop on the mapping list maps only a statement of that kind.
void listDragOver(frmMain &f, const StatementList *origin);

// A drag begun in the list origin (nullptr when not in one of the lists) is dropped at a point of a
// list's viewport: whatever that list does with a drop, if anything. A drop that changes a list marks
// its stage's data as changed.
void listDragDrop(frmMain &f, StatementList &list, const StatementList *origin, const QPoint &point);

// The row of list that a drop on its row droppedOn (0: on no row) acts on: the parent row that a mapping
// adds a row under, the row that a reordered row goes just below; 0 when the drop would give no row
// a new place, an unmapping included.
int dropReceiver(frmMain &f, const StatementList &list, int droppedOn);

// Lets every list start drags, lets the lists that act on drops accept them, runs listDragOver and
// listDragDrop for the lists' drag events, and lets each list mark its dropReceiver while a drag is over it.
void connectListDragDrop(frmMain &f);

} // namespace quennel
