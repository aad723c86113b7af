#pragma once

namespace quennel {

class frmMain;

// "Print Questions...": stops the narration, then prints the questions of the chosen module through
// the standard print dialog; with no module chosen it asks the user to choose one.
void printQuestions(frmMain &f);

} // namespace quennel
