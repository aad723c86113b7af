#pragma once

namespace quennel {

class frmMain;

// Add, Edit and Remove of the four Brainstorm quadrant pages. Each change is recorded in the undo
// history as the action that reverses it and marks the brainstorm data as changed.
void addBrainstormStrength(frmMain &f);
void editBrainstormStrength(frmMain &f);
void removeBrainstormStrength(frmMain &f);
void addBrainstormWeakness(frmMain &f);
void editBrainstormWeakness(frmMain &f);
void removeBrainstormWeakness(frmMain &f);
void addBrainstormOpportunity(frmMain &f);
void editBrainstormOpportunity(frmMain &f);
void removeBrainstormOpportunity(frmMain &f);
void addBrainstormThreat(frmMain &f);
void editBrainstormThreat(frmMain &f);
void removeBrainstormThreat(frmMain &f);

// Enter (character code 13) in an entry box adds its statement.
void txtStrength_KeyPress(frmMain &f, int keyAscii);
void txtWeakness_KeyPress(frmMain &f, int keyAscii);
void txtOpportunity_KeyPress(frmMain &f, int keyAscii);
void txtThreat_KeyPress(frmMain &f, int keyAscii);

} // namespace quennel
