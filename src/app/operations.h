#pragma once

namespace quennel {

class frmMain;

// Gives every button of the main window its operation.
void connectOperations(frmMain &f);

// Offers to save each stage before the program ends; true when it may end.
bool askSaveBothStages(frmMain &f);

} // namespace quennel
