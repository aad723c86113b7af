#include "files/open_files.h"

#include "app/app_error.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "files/analyze_file.h"
#include "files/brainstorm_file.h"
#include "files/choose_file.h"
#include "files/file_choices.h"
#include "files/save_prompts.h"
#include "files/session_files.h"
#include "platform/platform.h"
#include "stages/analyze_files.h"
#include "stages/analyze_stage.h"
#include "stages/brainstorm_stage.h"

#include <QDir>

#include <optional>

namespace quennel {
namespace {

// The module of a saved session stays as it was chosen. Without a module whose questions are at hand the
// session could not go on, so the user may then choose another.
void fixModuleOfOpenedSession(frmMain &f)
{
    const QString module = f.moduleCode();
    if (!module.isEmpty() && loadQuestionsOfModule(f, module))
        enableModuleOptions(f, false);
}

// A file of another kind, or one saved in a form the program cannot read, would open as an empty session
// without a word. The callers check before clearing the stage, so the session on screen stays.
void showFileWithoutSession(const QString &path, const QString &holdsNothing)
{
    msgBox(QStringLiteral("Could not open \"%1\".\n%2").arg(QDir::toNativeSeparators(path), holdsNothing),
           MsgStyle::Critical, modMain::appTitle);
}

} // namespace

void openBrainstormFile(frmMain &f)
{
    const StagePrompts brainstorm = offerToSaveBrainstorm(f);
    const StagePrompts analyze =
        brainstorm.stopped() ? StagePrompts{SaveChangesAnswer::Stop, {}} : offerToSaveAnalyze(f);
    const auto restoreChangedFlags = [&] { restoreDeclinedChanges(f, brainstorm, analyze); };
    if (brainstorm.stopped() || analyze.stopped()) {
        restoreChangedFlags();
        return;
    }
    try {
        const std::optional<QString> path = chooseFileToOpen(f.cd, fileChoices::brainstormFilter,
                                                             f.lastBrainstormPath, fileChoices::lastBrainstormSetting);
        if (!path) {
            restoreChangedFlags();
            return;
        }
        if (holdsNoBrainstormBlock(*path)) {
            showFileWithoutSession(*path, QStringLiteral("It holds no brainstorm session."));
            restoreChangedFlags();
            return;
        }
        f.history.clearHistory();
        newBrainstormSession(f);
        loadBrainstormData(f, *path, QStringLiteral("BS"), false);
    } catch (const AppError &error) {
        restoreChangedFlags();
        standardErrorHandler(error);
        return;
    }
    guarded([&f] { fixModuleOfOpenedSession(f); });
}

void openAnalyzeFile(frmMain &f)
{
    const StagePrompts analyze = offerToSaveAnalyze(f);
    if (analyze.stopped())
        return;
    const auto restoreChangedFlag = [&] {
        restoreDeclinedChanges(f, StagePrompts{SaveChangesAnswer::Stop, {}}, analyze);
    };
    try {
        const std::optional<QString> path =
            chooseFileToOpen(f.cd, fileChoices::analyzeFilter, f.lastAnalyzePath, fileChoices::lastAnalyzeSetting);
        if (!path) {
            restoreChangedFlag();
            return;
        }
        if (holdsNoAnalyzeBlock(*path)) {
            showFileWithoutSession(*path, QStringLiteral("It holds no analysis."));
            restoreChangedFlag();
            return;
        }
        clearAnalye(f);
        loadAnalyzeData(f, *path, false);
        showFirstAnalyzePage(f);
        f.analyzeChanged = false;
    } catch (const AppError &error) {
        restoreChangedFlag();
        standardErrorHandler(error);
    }
}

} // namespace quennel
