#pragma once

#include "files/text_file.h"

#include <QString>

namespace quennel {

class frmMain;

// Writes the stage into its autosave file now with its writer, as the tick does, and warns once per run when
// the copy cannot be made.
void writeAutosave(frmMain &f, const QString &path, WriteResult (*write)(frmMain &, const QString &, bool));

// Takes the stage's autosave copy away, so that no later start resumes a session the user saved or let go.
// A folder that takes no change keeps the file: it is then emptied in place, and an empty copy counts as
// none. When even that fails, the user is told once per copy and run, with the file's name.
void removeAutosave(frmMain &f, const QString &path);

// True when the autosave copy holds a session to resume: an emptied copy is no copy.
bool autosaveCopyExists(const QString &path);

// Every 30 seconds: copies the stage on screen, while it has unsaved changes, into its autosave file in the
// program folder, with the page to resume. Warns once per run when the copy cannot be made.
void TimerAutoSave_Timer(frmMain &f);

// The last step of loading the main window: resumes the stage a previous run left in its autosave file,
// the brainstorm session before the analysis.
void recoverAutosave(frmMain &f);

} // namespace quennel
