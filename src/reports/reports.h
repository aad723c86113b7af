#pragma once

namespace quennel {

class frmMain;

// The side menu's Reports: silences the narration and shows the report dialog over the main window.
void showReportDialog(frmMain &f);

} // namespace quennel
