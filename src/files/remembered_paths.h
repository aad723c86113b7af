#pragma once

namespace quennel {

class frmMain;

// The main window's activation: fills the remembered brainstorm and analyze paths that are still empty,
// from the settings or else with the data folder.
void Form_Activate(frmMain &f);

// Runs Form_Activate each time the window is shown or becomes the active window.
void watchActivation(frmMain &f);

} // namespace quennel
