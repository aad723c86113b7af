#pragma once

namespace quennel {

class frmMain;

// The side menu's Quit: offers to save both stages, then ends the program.
void quitProgram(frmMain &f);
// Opens the maker's overview presentation.
void showOverview();
// "Sound Off": checking it silences the narration.
void chkMute_Click(frmMain &f);

} // namespace quennel
