#pragma once

namespace quennel {

class frmMain;

// Gives every button of the main window its operation.
void connectOperations(frmMain &f);

} // namespace quennel
