#pragma once

namespace quennel {

class frmMain;

// Save as: asks for a file (and before overwriting one), writes the stage, removes its autosave copy and
// reports the session completed. False when the user cancelled or declined, or the file cannot be written.
bool saveBrainstormFile(frmMain &f);
bool saveAnalyzeFile(frmMain &f);

// Offers to save the stage's unsaved changes. True when the caller may go on (saved, declined, or nothing
// changed; the stage's autosave copy is then removed), false when it must stop.
bool askSaveBrainstorm(frmMain &f);
bool askSaveAnalyze(frmMain &f);

} // namespace quennel
