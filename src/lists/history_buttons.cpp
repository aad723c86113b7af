/*
 * Undo and Redo button handlers that apply one history record to the lists.
 */
#include "lists/history_buttons.h"

#include "app/main_window.h"

namespace quennel {

void cmdUndo_Click(frmMain &f) { f.history.undoRedo(true, f.lists); }
void cmdRedo_Click(frmMain &f) { f.history.undoRedo(false, f.lists); }

} // namespace quennel
