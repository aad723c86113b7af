#pragma once

namespace quennel {

class frmMain;

// "Open Brainstorm File...": after offering to save both stages, replaces the Brainstorm stage with a file
// the user picks; the stage starts over on its first page with the file's module fixed, unless the module's
// questions are missing.
void openBrainstormFile(frmMain &f);

// "Open Analyze File...": after offering to save the analysis, replaces it with a file the user picks and
// shows its first consolidation page.
void openAnalyzeFile(frmMain &f);

} // namespace quennel
