#pragma once

namespace quennel {

class frmMain;

// Every 30 seconds: copies the stage on screen, while it has unsaved changes, into its autosave file in the
// program folder, with the page to resume. Warns once per run when the copy cannot be made.
void TimerAutoSave_Timer(frmMain &f);

// The last step of loading the main window: resumes the stage a previous run left in its autosave file,
// the brainstorm session before the analysis.
void recoverAutosave(frmMain &f);

} // namespace quennel
