#pragma once

#include "files/text_file.h"

#include <QString>

namespace quennel {

class frmMain;

// The session files read and written from the main window: its lists and key counters, the name box, the
// module choice and the stage pages.

// withStep adds the page on screen, for the autosave copy.
WriteResult saveBrainstormData(frmMain &f, const QString &fileName, bool withStep);
// Target "BS" reads into the Brainstorm stage, any other into the Analyze consolidation lists.
// restoreStep shows the page the file names. Throws AppError when the read fails part-way.
void loadBrainstormData(frmMain &f, const QString &fileName, const QString &target, bool restoreStep);

WriteResult saveAnalyzeData(frmMain &f, const QString &fileName, bool withStep);
void loadAnalyzeData(frmMain &f, const QString &fileName, bool restoreStep);

} // namespace quennel
