#pragma once

namespace quennel {

// The program's start-up: sets the program-wide values, prepares its folders, loads the main
// window hidden, shows the splash window and finally the main window.
void Main();

} // namespace quennel
