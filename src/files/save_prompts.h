#pragma once

namespace quennel {

class frmMain;

// Save as: asks for a file (and before overwriting one), writes the stage, removes its autosave copy and
// reports the session completed. False when the user cancelled or declined, or the file cannot be written.
bool saveBrainstormFile(frmMain &f);
bool saveAnalyzeFile(frmMain &f);

// How a save-changes prompt ended. Except after Stop, the stage counts as unchanged and its autosave copy
// is gone.
enum class SaveChangesAnswer {
    Stop,      // Cancel, or the save did not happen: the caller must stop
    Saved,
    Discarded, // the user chose not to save: the changes are still on screen
    NothingChanged,
};

// Offers to save the stage's unsaved changes.
SaveChangesAnswer offerToSaveBrainstorm(frmMain &f);
SaveChangesAnswer offerToSaveAnalyze(frmMain &f);

// True when the caller may go on: the prompt ended other than with Stop.
bool askSaveBrainstorm(frmMain &f);
bool askSaveAnalyze(frmMain &f);

// For an action that stopped after its prompts: changes the user let go at a prompt are still on screen,
// so they count as unsaved again. A stage saved at its prompt stays saved.
void restoreDeclinedChanges(frmMain &f, SaveChangesAnswer brainstorm, SaveChangesAnswer analyze);

// Offers to save the brainstorm, then the analysis; true when the caller may go on. Stopped at the
// analysis, changes let go at the first question are restored as above.
bool askSaveBothStages(frmMain &f);

} // namespace quennel
