#pragma once

namespace quennel {

class frmMain;

// The program's start-up: sets the program-wide values, prepares its folders, loads the main
// window hidden, shows the splash window and finally the main window.
void Main();

// The program's main window, loaded (hidden) on first use.
frmMain &mainWindow();
// Destroys the main window so the next use loads a fresh one.
void unloadMainWindow();

} // namespace quennel
