#pragma once

class QPoint;

namespace quennel {

class frmMain;
class StatementList;

// The mouse's three jobs between the main window's lists: reordering the opportunity and threat lists
// of both stages, mapping strengths and weaknesses onto the opportunities and threats of the mapping
// pages, and unmapping them again. Nothing of it is recorded in the undo history.

// A drag passes over a list: over a mapping page's strengths or weaknesses it leaves "S" or "W" in
// dragSource, the kind of statement a later drop on the mapping list maps.
void listDragOver(frmMain &f, StatementList &list);

// A drop at a point of a list's viewport: whatever that list does with a drop, if anything.
void listDragDrop(frmMain &f, StatementList &list, const QPoint &point);

// Lets every list start drags, lets the lists that act on drops accept them, and runs the two
// procedures above for the lists' drag events.
void connectListDragDrop(frmMain &f);

} // namespace quennel
