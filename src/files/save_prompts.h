#pragma once

#include "stages/pending_answer.h"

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

// What the prompts about one stage did: the statement typed on its page on screen, offered for adding
// first, and the answer about saving the changes.
struct StagePrompts {
    SaveChangesAnswer saveChanges = SaveChangesAnswer::NothingChanged;
    PendingAnswer pending;

    bool stopped() const { return saveChanges == SaveChangesAnswer::Stop; }
};

// Offers a statement typed on the stage's page on screen for adding, then to save the stage's unsaved
// changes. Stopped, the typed statement is back in its box, not added, and not in the autosave copy.
StagePrompts offerToSaveBrainstorm(frmMain &f);
StagePrompts offerToSaveAnalyze(frmMain &f);

// True when the caller may go on: the prompts ended other than with Stop.
bool askSaveBrainstorm(frmMain &f);
bool askSaveAnalyze(frmMain &f);

// For an action that stopped after its prompts: changes the user let go at a prompt are still on screen,
// so they count as unsaved again, and a typed statement is back in its box, not added. A stage saved at
// its prompt stays saved. Each restored stage's autosave copy is brought in step with it at once. Prompts
// that ended with Stop, or a stage not asked (given as Stop), are left as they are.
void restoreDeclinedChanges(frmMain &f, const StagePrompts &brainstorm, const StagePrompts &analyze);

// Offers to save the brainstorm, then the analysis; true when the caller may go on. Stopped at the
// analysis, changes let go at the first question are restored as above.
bool askSaveBothStages(frmMain &f);

} // namespace quennel
