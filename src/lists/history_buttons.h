#pragma once

namespace quennel {

class frmMain;

// The Undo and Redo buttons: apply the newest record of the undo or redo history.
void cmdUndo_Click(frmMain &f);
void cmdRedo_Click(frmMain &f);

} // namespace quennel
