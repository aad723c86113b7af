#pragma once

namespace quennel {

class frmMain;

// The Analyze stage's file-list page: the brainstorm files of the team, each listed once.
// Add asks for a brainstorm file and lists it at the end; Remove takes the selected entry off the list.
void addBrainstormFile(frmMain &f);
void removeBrainstormFile(frmMain &f);

// Empties the Analyze stage's lists, history and key counters and marks it unchanged. The file list, the
// entry boxes and what is shown stay as they are.
void clearAnalye(frmMain &f);

// Replaces the consolidation lists with the statements of every listed file that exists, each marked with
// its contributor, and builds the mapping pages from them. False, after telling the user why, when the list
// is empty, none of its files exists, or the user keeps unsaved changes of the analysis. Throws AppError when
// a file cannot be read; what was merged before stays in the consolidation lists.
bool mergeBrainstormFiles(frmMain &f);

// No file is listed, but the lists hold an analysis that was opened or recovered: Next takes it up as it
// stands rather than refusing to merge nothing.
bool analysisWithoutFiles(const frmMain &f);

} // namespace quennel
