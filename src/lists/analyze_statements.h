#pragma once

namespace quennel {

class frmMain;

// Add, Edit and Remove of the four Analyze consolidation pages. Besides its consolidation list, each
// change reaches the mapping pages: a strength or weakness is copied row for row into the page lists
// it is dragged from and stands in the mapped rows of lvOpportunity and lvThreat; an opportunity or
// threat has a parent row in its mapping list. Each change is recorded in the undo history as the
// action that reverses it and marks the analyze data as changed.
void addAnalyzeStrength(frmMain &f);
void editAnalyzeStrength(frmMain &f);
void removeAnalyzeStrength(frmMain &f);
void addAnalyzeWeakness(frmMain &f);
void editAnalyzeWeakness(frmMain &f);
void removeAnalyzeWeakness(frmMain &f);
void addAnalyzeOpportunity(frmMain &f);
void editAnalyzeOpportunity(frmMain &f);
void removeAnalyzeOpportunity(frmMain &f);
void addAnalyzeThreat(frmMain &f);
void editAnalyzeThreat(frmMain &f);
void removeAnalyzeThreat(frmMain &f);

// Enter (character code 13) in an entry box adds its statement.
void txtAStrength_KeyPress(frmMain &f, int keyAscii);
void txtAWeakness_KeyPress(frmMain &f, int keyAscii);
void txtAOpportunity_KeyPress(frmMain &f, int keyAscii);
void txtAThreat_KeyPress(frmMain &f, int keyAscii);

} // namespace quennel
