#include "files/autosave.h"

#include "app/app_error.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "files/file_choices.h"
#include "files/in_place_write.h"
#include "files/question_files.h"
#include "files/session_files.h"
#include "files/write_failure.h"
#include "platform/platform.h"
#include "stages/analyze_stage.h"
#include "stages/brainstorm_stage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quennel {
namespace {

void showStage(frmMain &f, const char *stage)
{
    f.control(QString::fromLatin1(stage))->show();
    f.control(QStringLiteral("cmdUndo"))->show();
    f.control(QStringLiteral("cmdRedo"))->show();
}

// What the read found stays in the lists even when it failed part-way.
template <class Read>
void readIgnoringFailure(Read read)
{
    try {
        read();
    } catch (const AppError &) {
    }
}

bool questionsLoaded(const QString &module)
{
    try {
        return loadModuleQuestions(module.toLower());
    } catch (const AppError &) {
        return false;
    }
}

void recoverBrainstorm(frmMain &f)
{
    readIgnoringFailure(
        [&f] { loadBrainstormData(f, fileChoices::brainstormAutosavePath(), QStringLiteral("BS"), true); });
    const StatementLists &lists = f.lists;
    if (lists.lvBStrength.count() + lists.lvBWeakness.count() + lists.lvBOpportunity.count()
            + lists.lvBThreat.count()
        == 0)
        return;

    // Without its module's questions the session cannot go on, but its statements stay unsaved work: every
    // save-changes prompt offers them, and the copy stays until the user decides.
    f.brainstormChanged = true;
    const QString module = f.moduleCode();
    if (!module.isEmpty() && !questionsLoaded(module)) {
        // Nothing of the session shows, so the user must hear of it before the first prompt asks about it.
        msgBox(QStringLiteral("A brainstorm session was recovered, but the questions of the %1 module are missing, "
                              "so it cannot be shown. Its statements are kept until you save or discard them: "
                              "you will be asked when you choose Brainstorm, Analyze or Quit.")
                   .arg(f.moduleName(module)),
               MsgStyle::Exclamation, modMain::appTitle);
        return;
    }
    showFirstQuestions(f);
    showStage(f, "fraBrainstorm");
}

void recoverAnalysis(frmMain &f)
{
    readIgnoringFailure([&f] { loadAnalyzeData(f, fileChoices::analyzeAutosavePath(), true); });
    const StatementLists &lists = f.lists;
    if (lists.lvAStrength.count() + lists.lvAWeakness.count() + lists.lvOpportunity.count()
            + lists.lvThreat.count()
        == 0)
        return;
    showStage(f, "fraAnalyze");
    // A copy made on the file list has no page to restore, and no files listed to merge from.
    if (!analyzePageShown(f))
        showFirstAnalyzePage(f);
    f.analyzeChanged = true;
}

} // namespace

void writeAutosave(frmMain &f, const QString &path, WriteResult (*write)(frmMain &, const QString &, bool))
{
    const bool written = write(f, path, true).written;
    // A failed write keeps the previous copy, which then no longer holds the session.
    if (!f.autoSaveWarningShown && (!written || !autosaveCopyExists(path))) {
        // Set first: ticks go on while the message waits for its answer.
        f.autoSaveWarningShown = true;
        msgBox(QStringLiteral("Warning! Could not create autosave file. Auto Save feature is disabled."),
               MsgStyle::Critical, modMain::appTitle);
    }
}

bool autosaveCopyExists(const QString &path)
{
    return modMain::fileExists(path) && QFileInfo(path).size() > 0;
}

void removeAutosave(frmMain &f, const QString &path)
{
    if (!modMain::fileExists(path) || QFile::remove(path))
        return;
    // The folder keeps the file, but a copy that can be written can still be emptied.
    const WriteResult emptied = autosaveCopyExists(path) ? writeInPlace(path, QByteArray()) : WriteResult{true, {}};
    if (emptied || f.autosaveCopiesKept.contains(path))
        return;
    f.autosaveCopiesKept.insert(path);
    msgBox(QStringLiteral("Could not remove the autosave file \"%1\".\n%2\nThe session it holds will be recovered "
                          "at the next start. Delete the file to prevent that.")
               .arg(QDir::toNativeSeparators(path), asSentence(emptied.reason)),
           MsgStyle::Exclamation, modMain::appTitle);
}

void TimerAutoSave_Timer(frmMain &f)
{
    if (f.brainstormChanged) {
        // A changed brainstorm session decides the tick, even out of sight.
        if (!f.control(QStringLiteral("fraBrainstorm"))->isHidden())
            writeAutosave(f, fileChoices::brainstormAutosavePath(), &saveBrainstormData);
    } else if (f.analyzeChanged && !f.control(QStringLiteral("fraAnalyze"))->isHidden()) {
        writeAutosave(f, fileChoices::analyzeAutosavePath(), &saveAnalyzeData);
    }
}

void recoverAutosave(frmMain &f)
{
    if (autosaveCopyExists(fileChoices::brainstormAutosavePath()))
        recoverBrainstorm(f);
    else if (autosaveCopyExists(fileChoices::analyzeAutosavePath()))
        recoverAnalysis(f);
}

} // namespace quennel
