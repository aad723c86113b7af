#pragma once

#include "stages/pending_answer.h"

#include <QString>

namespace quennel {

class frmMain;

// Starts a fresh brainstorm session on the stage's first page, after offering to save both stages.
void newBrainstormSession(frmMain &f);
// Empties everything the user enters in the Brainstorm stage.
void clearBrainstorm(frmMain &f);
// Leaves the Brainstorm stage, after offering to save it.
void quitBrainstorm(frmMain &f);

// "Next>>": checks the first page, steps through the questions and pages, and saves after the last one.
void brainstormNext(frmMain &f);
// "<<Back": steps back through the questions and pages.
void brainstormBack(frmMain &f);

// Loads the questions of a module (a ModuleCode, in either case). When they are missing or incomplete, tells the
// user which module lacks them and where to get them, and returns false. Throws AppError for a malformed file.
bool loadQuestionsOfModule(frmMain &f, const QString &module);

// Before an action discards the stage: a statement typed on the quadrant page on screen is offered for
// adding, as Next does.
PendingAnswer offerBrainstormAnswer(frmMain &f);

// The module options can be chosen, or are fixed as they stand.
void enableModuleOptions(frmMain &f, bool enabled);

// For a stage resumed from its autosave copy: question 1 of every quadrant in its page's label, and the page
// on screen marked at its last question when it has no other.
void showFirstQuestions(frmMain &f);

// The name box refuses the characters a file name cannot hold: their code becomes 0.
void txtName_KeyPress(int &keyAscii);

} // namespace quennel
