#include "files/save_prompts.h"

#include "app/main_window.h"
#include "app/mod_main.h"
#include "files/autosave.h"
#include "files/file_choices.h"
#include "files/choose_file.h"
#include "files/session_files.h"
#include "files/write_failure.h"
#include "platform/platform.h"
#include "stages/analyze_stage.h"
#include "stages/brainstorm_stage.h"

namespace quennel {
namespace {

// What differs between saving the one stage and the other.
struct Stage {
    SaveChoice file;
    QString setting;
    QString frmMain::*lastPath;
    WriteResult (*write)(frmMain &, const QString &, bool);
    QString autosavePath;
    QString completed;
    bool frmMain::*changed;
    QString saveChanges;
    bool (*saveFile)(frmMain &);
    PendingAnswer (*offerAnswer)(frmMain &);
};

Stage brainstormStage()
{
    return {{fileChoices::brainstormFilter, fileChoices::brainstormExtension, modMain::appTitle},
            fileChoices::lastBrainstormSetting,
            &frmMain::lastBrainstormPath,
            &saveBrainstormData,
            fileChoices::brainstormAutosavePath(),
            QStringLiteral("Your brainstorming session completed."),
            &frmMain::brainstormChanged,
            QStringLiteral("Do you want to save changes in brainstorm session?"),
            &saveBrainstormFile,
            &offerBrainstormAnswer};
}

Stage analyzeStage()
{
    return {{fileChoices::analyzeFilter, fileChoices::analyzeExtension, QString()},
            fileChoices::lastAnalyzeSetting,
            &frmMain::lastAnalyzePath,
            &saveAnalyzeData,
            fileChoices::analyzeAutosavePath(),
            QStringLiteral("Your analyze session completed."),
            &frmMain::analyzeChanged,
            QStringLiteral("Do you want to save changes in analyze session?"),
            &saveAnalyzeFile,
            &offerAnalyzeAnswer};
}

bool saveFile(frmMain &f, const Stage &stage)
{
    const std::optional<QString> path = chooseFileToSave(f.cd, stage.file, f.*stage.lastPath);
    if (!path)
        return false;
    // Remembered even when the write fails: the user chose this folder for the session.
    rememberFile(*path, stage.setting, f.*stage.lastPath);
    if (const WriteResult written = stage.write(f, *path, false); !written) {
        showWriteFailure(*path, written);
        return false;
    }

    // Saved before any message: an autosave tick while one is shown must not copy the stage back.
    f.*stage.changed = false;
    removeAutosave(f, stage.autosavePath);
    msgBox(stage.completed, MsgStyle::Information, modMain::appTitle);
    // Saving either stage hides the Brainstorm stage; the Analyze stage stays on screen.
    f.control(QStringLiteral("fraBrainstorm"))->hide();
    f.history.clearHistory();
    return true;
}

SaveChangesAnswer askToSaveChanges(frmMain &f, const Stage &stage)
{
    SaveChangesAnswer answer = SaveChangesAnswer::NothingChanged;
    if (f.*stage.changed) {
        switch (msgBox(stage.saveChanges, MsgStyle::YesNoCancel | MsgStyle::Question, QString())) {
        case MsgResult::Cancel:
            return SaveChangesAnswer::Stop;
        case MsgResult::Yes:
            if (!stage.saveFile(f))
                return SaveChangesAnswer::Stop;
            answer = SaveChangesAnswer::Saved;
            break;
        default:
            answer = SaveChangesAnswer::Discarded;
            break;
        }
        f.*stage.changed = false;
    }
    removeAutosave(f, stage.autosavePath);
    return answer;
}

// The copy holds the stage while it has unsaved changes and is gone when it has none.
void bringAutosaveInStep(frmMain &f, const Stage &stage)
{
    if (f.*stage.changed)
        writeAutosave(f, stage.autosavePath, stage.write);
    else
        removeAutosave(f, stage.autosavePath);
}

// For an action that stopped: the stage as it was before its prompts, its autosave copy included.
void restoreStage(frmMain &f, const StagePrompts &prompts, const Stage &stage)
{
    if (prompts.saveChanges == SaveChangesAnswer::Saved)
        return; // the file holds what the stage holds
    const bool discarded = prompts.saveChanges == SaveChangesAnswer::Discarded;
    if (discarded)
        f.*stage.changed = true;
    prompts.pending.takeBack(f);
    // The prompt removed the copy of the changes it let go, and a tick while a question waited may have
    // copied the statement now taken back.
    if (discarded || prompts.pending.added())
        bringAutosaveInStep(f, stage);
}

StagePrompts offerToSave(frmMain &f, const Stage &stage)
{
    StagePrompts prompts{SaveChangesAnswer::NothingChanged, stage.offerAnswer(f)};
    prompts.saveChanges = askToSaveChanges(f, stage);
    if (prompts.stopped())
        restoreStage(f, prompts, stage);
    return prompts;
}

// A stage whose prompts stopped was restored then, and one not asked has nothing to restore.
void restoreDeclinedStage(frmMain &f, const StagePrompts &prompts, const Stage &stage)
{
    if (!prompts.stopped())
        restoreStage(f, prompts, stage);
}

} // namespace

bool saveBrainstormFile(frmMain &f) { return saveFile(f, brainstormStage()); }

bool saveAnalyzeFile(frmMain &f) { return saveFile(f, analyzeStage()); }

StagePrompts offerToSaveBrainstorm(frmMain &f) { return offerToSave(f, brainstormStage()); }

StagePrompts offerToSaveAnalyze(frmMain &f) { return offerToSave(f, analyzeStage()); }

bool askSaveBrainstorm(frmMain &f) { return !offerToSaveBrainstorm(f).stopped(); }

bool askSaveAnalyze(frmMain &f) { return !offerToSaveAnalyze(f).stopped(); }

void restoreDeclinedChanges(frmMain &f, const StagePrompts &brainstorm, const StagePrompts &analyze)
{
    // Both stages' adds are on the one history: the later one is taken back first.
    restoreDeclinedStage(f, analyze, analyzeStage());
    restoreDeclinedStage(f, brainstorm, brainstormStage());
}

bool askSaveBothStages(frmMain &f)
{
    const StagePrompts brainstorm = offerToSaveBrainstorm(f);
    if (brainstorm.stopped())
        return false;
    if (askSaveAnalyze(f))
        return true;
    restoreDeclinedChanges(f, brainstorm, StagePrompts{SaveChangesAnswer::Stop, {}});
    return false;
}

} // namespace quennel
