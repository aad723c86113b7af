#pragma once

#include "files/text_file.h"

#include <QString>

namespace quennel {

class frmMain;

// Writes the stage into its autosave file now with its writer, as the tick does, and warns once per run when
// the copy cannot be made.
void writeAutosave(frmMain &f, const QString &path, WriteResult (*write)(frmMain &, const QString &, bool));

// Every 30 seconds: copies the stage on screen, while it has unsaved changes, into its autosave file in the
// program folder, with the page to resume. Warns once per run when the copy cannot be made.
void TimerAutoSave_Timer(frmMain &f);

// The last step of loading the main window: resumes the stage a previous run left in its autosave file,
// the brainstorm session before the analysis.
void recoverAutosave(frmMain &f);

} // namespace quennel
