#pragma once

namespace quennel {

class frmMain;

// "Add New Brainstorming Modules": opens the maker's page offering further modules.
void lblAddBModule_Click();
// "Distribute To Team Members": opens a new e-mail inviting the team to brainstorm with the
// selected module, or asks for a module when none is selected.
void lblDistribute_Click(frmMain &f);

} // namespace quennel
