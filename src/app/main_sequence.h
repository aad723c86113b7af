#pragma once

namespace quennel {

class frmMain;

// The program's start-up: sets the program-wide values, prepares its folders, loads the main
// window hidden, shows the splash window and finally the main window. False when the program must end
// at once: another copy is running from the same folder (the user has been told), or may be and the user
// chose not to start.
bool Main();

// The program's main window, loaded (hidden) on first use.
frmMain &mainWindow();
// Ends what Main began: destroys the main window, so that the next use loads a fresh one, and gives up the
// program folder.
void unloadMainWindow();

} // namespace quennel
