/*
 * Tests saving the brainstorm and analyze stages, the save-changes prompts on close, Quit and
 * stage switches, remembered save paths, reading and writing window state, and loading analyze
 * questions into labels. init builds a fresh scripted TestPlatform and main window for each test,
 * and cleanup removes the window before the platform. A test first queues its scripted answers
 * with env->fileDialog.choose or cancel and env->messages.answer. It then calls a save or prompt
 * function, or clicks a button, and checks the recorded dialog requests, the shown message boxes,
 * the settings and the files on disk. StageCase lets one test body cover both stages.
 */
#include "app/app_error.h"
#include "app/main_sequence.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/autosave.h"
#include "files/question_files.h"
#include "files/question_labels.h"
#include "files/remembered_paths.h"
#include "files/save_prompts.h"
#include "files/session_files.h"
#include "support/test_platform.h"
#include "test_files_support.h"

#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <optional>

#include <sys/stat.h>

using namespace quennel;

namespace {

// The style value each kind of recorded message box must carry, compared as plain numbers.
constexpr int overwriteStyle = 0x124;
constexpr int completedStyle = 0x40;
constexpr int saveChangesStyle = 0x23;
constexpr int failureStyle = 0x10;

// Which stage a table row is about.
struct StageCase {
    bool brainstorm;
    // The dot extension of the stage's session files, used to build chosen and expected names.
    QString extension;
    // The dialog filter as a description and a pattern separated by '|'. The text after the bar is
    // matched against saved names further down.
    QString filter;
    // The settings key where a successful save, or a failed write, stores the chosen path.
    QString setting;
    // The file name of the stage's autosave copy in the program folder.
    QString autosave;
    QString completed;
    QString saveChanges;
    // Empty for the analyze stage, whose overwrite question carries no title.
    QString overwriteTitle;
};

StageCase stageCase(bool brainstorm)
{
    if (brainstorm)
        return {true, ".bsm", "All Brainstorming Files (*.bsm)|*.bsm", "LastSavedPathBSM", "brainstorm.tmp",
                "Your brainstorming session completed.", "Do you want to save changes in brainstorm session?",
                "Quennel"};
    return {false, ".aze", "All Analyze Files (*.aze)|*.aze", "LastSavedPathAZE", "analyze.tmp",
            "Your analyze session completed.", "Do you want to save changes in analyze session?", ""};
}

// Returns a reference, so a test can both set the stage's changed flag and read it back.
bool &changed(frmMain &f, const StageCase &stage)
{
    return stage.brainstorm ? f.brainstormChanged : f.analyzeChanged;
}

// Also a reference, so a test can plant a remembered path before the save and check it afterwards.
QString &lastPath(frmMain &f, const StageCase &stage)
{
    return stage.brainstorm ? f.lastBrainstormPath : f.lastAnalyzePath;
}

bool saveFile(frmMain &f, const StageCase &stage)
{
    return stage.brainstorm ? saveBrainstormFile(f) : saveAnalyzeFile(f);
}

bool askSave(frmMain &f, const StageCase &stage)
{
    return stage.brainstorm ? askSaveBrainstorm(f) : askSaveAnalyze(f);
}

} // namespace

class TestFilesSave : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveAsWritesTheStageAndEndsTheSession_data();
    void saveAsWritesTheStageAndEndsTheSession();
    void existingFileIsOverwrittenOnlyAfterYes_data();
    void existingFileIsOverwrittenOnlyAfterYes();
    void cancelledDialogSavesNothing();
    void typedNameGetsTheStageExtension_data();
    void typedNameGetsTheStageExtension();
    void saveDialogStartsInAFolderThatExists_data();
    void saveDialogStartsInAFolderThatExists();
    void failedWriteIsReportedAndKeepsTheOldFileAndTheSession_data();
    void failedWriteIsReportedAndKeepsTheOldFileAndTheSession();
    void quitStaysWhenTheSaveFails();
    void fileSizeLimitIsReportedAndTheProgramGoesOn_data();
    void fileSizeLimitIsReportedAndTheProgramGoesOn();
    void noTickCopiesTheStageOnceSaved_data();
    void noTickCopiesTheStageOnceSaved();

    void savePrompt_data();
    void savePrompt();
    void closingAsksBrainstormFirstAndCancelKeepsTheWindow();
    void cancelAtTheAnalysisKeepsTheBrainstormUnsaved_data();
    void cancelAtTheAnalysisKeepsTheBrainstormUnsaved();
    void quitEndsAfterBothPrompts();

    void activationFillsRememberedPaths_data();
    void activationFillsRememberedPaths();
    void showingOrActivatingTheWindowRunsTheHandler_data();
    void showingOrActivatingTheWindowRunsTheHandler();

    void readingIntoTheWindowSetsNameModuleAndPage();
    void writingTheWindowRecordsTheLastShownPage();
    void failedReadKeepsWhatItRead();

    void analyzeQuestionsFillTheLabels();
    void unreadableAnalyzeQuestionsAreReported();
    void startUpLoadsTheAnalyzeQuestions();

private:
    std::unique_ptr<test::TestPlatform> env;
    std::unique_ptr<frmMain> f;

    QString autosave(const QString &name) const { return modMain::joinPath(env->programFolder(), name); }
    void stageHasStatement(const StageCase &stage);
};

// The platform comes first because dataFolder is built from its documents folder. The shared
// modMain values are set on every test, before the window is made.
void TestFilesSave::init()
{
    env = std::make_unique<test::TestPlatform>();
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
    modMain::dataFolder = modMain::joinPath(env->documentsFolder(), QStringLiteral("My Vorx"));
    f = std::make_unique<frmMain>();
}

// Teardown runs in reverse order. unloadMainWindow covers the window that Main() builds, and the
// platform goes last because the window and its helpers use it.
void TestFilesSave::cleanup()
{
    f.reset();
    unloadMainWindow();
    // The narration host holds this test's player.
    delete frmOverview::existing();
    env.reset();
}

// Gives the stage one strength, "Loyal customers", shows its frame and marks it changed. A save
// then has content to write and a prompt has changes to ask about.
void TestFilesSave::stageHasStatement(const StageCase &stage)
{
    if (stage.brainstorm) {
        f->control(QStringLiteral("fraBrainstorm"))->show();
        f->lists.lvBStrength.add(f->keys.getNextKey(QStringLiteral("S")), QStringLiteral("Loyal customers"), StrengthIcon);
    } else {
        f->control(QStringLiteral("fraAnalyze"))->show();
        f->lists.lvAStrength.add(f->keys.getNextKey(QStringLiteral("S")), QStringLiteral("Loyal customers"), StrengthIcon);
    }
    changed(*f, stage) = true;
}

void TestFilesSave::saveAsWritesTheStageAndEndsTheSession_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::newRow("brainstorm") << true;
    QTest::newRow("analyze") << false;
}

// Sets up state that a save must clear or ignore: a name padded with spaces, the PSD module, a
// remembered path, a left-over dialog file name, an autosave copy, and undo and redo entries.
void TestFilesSave::saveAsWritesTheStageAndEndsTheSession()
{
    QFETCH(bool, brainstorm);
    const StageCase stage = stageCase(brainstorm);
    stageHasStatement(stage);
    f->control<QLineEdit>(QStringLiteral("txtName"))->setText(QStringLiteral(" Anna "));
    f->control<QRadioButton>(QStringLiteral("optPSD"))->setChecked(true);
    lastPath(*f, stage) = env->scratch("earlier" + stage.extension);
    // The request's file name must still come out empty, so this left-over name is not passed to
    // the dialog.
    f->cd.FileName = QStringLiteral("left over");
    test::writeFile(autosave(stage.autosave), "autosaved");
    f->history.pushHistory(true, QStringLiteral("DEL_B_S"), 1, QStringLiteral("S1"), QStringLiteral("x"), true);
    f->history.pushHistory(false, QStringLiteral("ADD_B_S"), 1, QStringLiteral("S1"), QStringLiteral("x"), false);
    const QString chosen = env->scratch("session" + stage.extension);
    env->fileDialog.choose(chosen);

    QVERIFY(saveFile(*f, stage));

    QCOMPARE(env->fileDialog.requests.size(), size_t(1));
    const auto &request = env->fileDialog.requests.front();
    QVERIFY(request.save);
    QCOMPARE(request.request.filter, stage.filter);
    // The dialog starts from the remembered file path itself, because its folder exists.
    QCOMPARE(request.request.initialDir, env->scratch("earlier" + stage.extension));
    QCOMPARE(request.request.fileName, QString());
    QCOMPARE(request.request.title, QString());

    const QByteArray written = test::readFile(chosen);
    QVERIFY(written.contains("Loyal customers\r\n"));
    QVERIFY(written.contains("<MODULE>\r\nPSD\r\n</MODULE>\r\n"));
    // Only the brainstorm file stores the name, and it keeps its surrounding spaces. Neither file
    // written through the save handler carries a <STEP> section.
    QCOMPARE(written.contains("<NAME>\r\n Anna \r\n</NAME>"), brainstorm);
    QVERIFY(!written.contains("<STEP>"));

    QCOMPARE(env->settings->getSetting(stage.setting), chosen);
    QCOMPARE(lastPath(*f, stage), chosen);
    // A completed save deletes the stage's autosave copy and shows exactly one message.
    QVERIFY(!modMain::fileExists(autosave(stage.autosave)));
    QCOMPARE(env->messages.shown.size(), size_t(1));
    QCOMPARE(env->messages.shown[0].text, stage.completed);
    QCOMPARE(env->messages.shown[0].style, completedStyle);
    QCOMPARE(env->messages.shown[0].title, QStringLiteral("Quennel"));
    // The brainstorm frame ends hidden either way. The analyze frame is hidden after a brainstorm
    // save but stays shown after an analyze save.
    QVERIFY(f->control(QStringLiteral("fraBrainstorm"))->isHidden());
    QCOMPARE(f->control(QStringLiteral("fraAnalyze"))->isHidden(), brainstorm);
    QVERIFY(!changed(*f, stage));
    QCOMPARE(f->history.undoHistory, EditHistory::History());
    QCOMPARE(f->history.redoHistory, EditHistory::History());
    // The stage's statements stay where they are.
    QCOMPARE(f->lists.lvBStrength.count() + f->lists.lvAStrength.count(), 1);
}

void TestFilesSave::existingFileIsOverwrittenOnlyAfterYes_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::addColumn<bool>("yes");
    QTest::newRow("brainstorm, Yes") << true << true;
    QTest::newRow("brainstorm, No") << true << false;
    QTest::newRow("analyze, Yes") << false << true;
    QTest::newRow("analyze, No") << false << false;
}

// On Yes the file is replaced, the flag is cleared, the autosave copy is deleted and the path is
// stored. On No the save returns false and leaves all of that as it was.
void TestFilesSave::existingFileIsOverwrittenOnlyAfterYes()
{
    QFETCH(bool, brainstorm);
    QFETCH(bool, yes);
    const StageCase stage = stageCase(brainstorm);
    stageHasStatement(stage);
    const QString chosen = env->scratch("existing" + stage.extension);
    test::writeFile(chosen, "old content\r\n");
    test::writeFile(autosave(stage.autosave), "autosaved");
    env->fileDialog.choose(chosen);
    env->messages.answer({yes ? MsgResult::Yes : MsgResult::No});

    QCOMPARE(saveFile(*f, stage), yes);

    QCOMPARE(env->messages.shown[0].text, QStringLiteral("Do you want to overwrite the file?"));
    QCOMPARE(env->messages.shown[0].style, overwriteStyle);
    QCOMPARE(env->messages.shown[0].title, stage.overwriteTitle);
    QCOMPARE(test::readFile(chosen).contains("Loyal customers"), yes);
    QCOMPARE(changed(*f, stage), !yes);
    QCOMPARE(modMain::fileExists(autosave(stage.autosave)), !yes);
    QCOMPARE(env->settings->getSetting(stage.setting).isEmpty(), !yes);
    if (!yes) {
        // After No the old bytes are unchanged and the overwrite question is the only box shown.
        QCOMPARE(test::readFile(chosen), QByteArray("old content\r\n"));
        QCOMPARE(env->messages.shown.size(), size_t(1));
    }
}

// A cancelled dialog returns false with no message. The stage stays changed and shown, and the
// path in memory and the setting are left alone.
void TestFilesSave::cancelledDialogSavesNothing()
{
    const StageCase stage = stageCase(true);
    stageHasStatement(stage);
    f->lastBrainstormPath = QStringLiteral("/remembered/path.bsm");
    env->fileDialog.cancel();
    QVERIFY(!saveBrainstormFile(*f));
    QVERIFY(env->messages.shown.empty());
    QVERIFY(f->brainstormChanged);
    QVERIFY(!f->control(QStringLiteral("fraBrainstorm"))->isHidden());
    QCOMPARE(f->lastBrainstormPath, QStringLiteral("/remembered/path.bsm"));
    QCOMPARE(env->settings->getSetting(stage.setting), QString());
}

void TestFilesSave::typedNameGetsTheStageExtension_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::addColumn<QString>("typed"); // inside the scratch folder
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("existing"); // a file there before the save, "" for none

    for (bool brainstorm : {true, false}) {
        const char *s = brainstorm ? "brainstorm" : "analyze";
        const QString ext = stageCase(brainstorm).extension;
        const QString other = stageCase(!brainstorm).extension;
        QTest::addRow("%s: plain name", s) << brainstorm << "team" << "team" + ext << "";
        QTest::addRow("%s: a dot inside the name", s) << brainstorm << "team.v2" << "team.v2" + ext << "";
        QTest::addRow("%s: a version number", s) << brainstorm << "Plan v1.2" << "Plan v1.2" + ext << "";
        QTest::addRow("%s: its own extension in capitals", s) << brainstorm << "Team" + ext.toUpper()
                                                               << "Team" + ext.toUpper() << "";
        QTest::addRow("%s: the other stage's extension", s) << brainstorm << "x" + other << "x" + other + ext
                                                             << "";
        QTest::addRow("%s: ending in a dot", s) << brainstorm << "team." << "team" + ext << "";
        QTest::addRow("%s: its own extension and a dot", s) << brainstorm << "plan8" + ext + "." << "plan8" + ext
                                                             << "";
        QTest::addRow("%s: its own extension in capitals and a dot", s)
            << brainstorm << "plan8" + ext.toUpper() + "." << "plan8" + ext.toUpper() << "";
        QTest::addRow("%s: the other stage's extension and a dot", s) << brainstorm << "x" + other + "."
                                                                       << "x" + other + ext << "";
        // The overwrite question is asked about the final name, not about the typed one with its
        // dot.
        QTest::addRow("%s: overwrite asked for the name without its dot", s)
            << brainstorm << "plan8" + ext + "." << "plan8" + ext << "plan8" + ext;
        QTest::addRow("%s: in a folder with a dot", s) << brainstorm << "v1.2/team" << "v1.2/team" + ext << "";
        QTest::addRow("%s: overwrite asked for the final name", s) << brainstorm << "team.v2" << "team.v2" + ext
                                                                   << "team.v2" + ext;
        // A file named exactly as typed but without the extension is neither asked about nor
        // touched.
        QTest::addRow("%s: the typed name alone is another file", s) << brainstorm << "team.v2" << "team.v2" + ext
                                                                     << "team.v2";
    }
    QTest::newRow("an extension of the user's own") << true << "notes.txt" << "notes.txt.bsm" << "";
}

void TestFilesSave::typedNameGetsTheStageExtension()
{
    QFETCH(bool, brainstorm);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QString, existing);
    const StageCase stage = stageCase(brainstorm);
    stageHasStatement(stage);
    // The folder for the "v1.2/team" row, which shows that a dot in a folder name does not count
    // as an extension.
    QVERIFY(QDir().mkpath(env->scratch(QStringLiteral("v1.2"))));
    if (!existing.isEmpty())
        test::writeFile(env->scratch(existing), "earlier session\r\n");
    env->fileDialog.choose(env->scratch(typed));
    // The Yes answer is queued for the rows where the final name already exists and the overwrite
    // question comes up.
    env->messages.answer({MsgResult::Yes});

    QVERIFY(saveFile(*f, stage));

    const QString path = env->scratch(saved);
    QVERIFY(test::readFile(path).contains("Loyal customers"));
    // When a name is changed, the typed name exists afterwards only if it existed before, and then
    // its bytes are unchanged.
    if (typed != saved)
        QCOMPARE(QFileInfo::exists(env->scratch(typed)), existing == typed);
    if (existing == typed && typed != saved)
        QCOMPARE(test::readFile(env->scratch(typed)), QByteArray("earlier session\r\n"));
    QCOMPARE(lastPath(*f, stage), path);
    QCOMPARE(env->settings->getSetting(stage.setting), path);
    QStringList expected;
    // The overwrite question comes before the completion message only when the final name existed
    // before the save.
    if (existing == saved)
        expected << QStringLiteral("Do you want to overwrite the file?");
    QCOMPARE(env->messages.texts(), expected << stage.completed);
    // The stage's open dialog lists what was saved.
    QVERIFY(QDir::match(stage.filter.section(u'|', 1), QFileInfo(path).fileName()));
}

// kept is true when the remembered path's folder still exists, even if the file is gone. Otherwise
// the dialog starts in modMain::dataFolder.
void TestFilesSave::saveDialogStartsInAFolderThatExists_data()
{
    QTest::addColumn<QString>("remembered"); // inside the scratch folder; "" for nothing remembered
    QTest::addColumn<bool>("kept");

    QTest::newRow("last file chosen") << "team.bsm" << true;
    QTest::newRow("file gone, folder there") << "gone.bsm" << true;
    QTest::newRow("folder gone") << "removed folder/team.bsm" << false;
    QTest::newRow("nothing remembered") << "" << false;
}

void TestFilesSave::saveDialogStartsInAFolderThatExists()
{
    QFETCH(QString, remembered);
    QFETCH(bool, kept);
    stageHasStatement(stageCase(true));
    test::writeFile(env->scratch(QStringLiteral("team.bsm")), "a session\r\n");
    f->lastBrainstormPath = remembered.isEmpty() ? QString() : env->scratch(remembered);
    env->fileDialog.cancel();

    QVERIFY(!saveBrainstormFile(*f));

    QCOMPARE(env->fileDialog.requests.size(), size_t(1));
    // For example, "folder gone" remembers a path whose folder was never made, so the dialog is
    // expected to open in dataFolder.
    QCOMPARE(env->fileDialog.requests[0].request.initialDir, kept ? f->lastBrainstormPath : modMain::dataFolder);
}

void TestFilesSave::failedWriteIsReportedAndKeepsTheOldFileAndTheSession_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("name"); // inside the scratch folder
    QTest::addColumn<QString>("reason");

    // Writes that fail whoever runs the tests, root included.
    for (bool brainstorm : {true, false}) {
        const char *s = brainstorm ? "brainstorm" : "analyze";
        const QString extension = stageCase(brainstorm).extension;
        // Only the full-disk row targets an existing file, so it alone asks to overwrite before
        // the 1024-byte limit stops the write. The other rows fail on the path itself.
        QTest::addRow("%s: full disk", s) << brainstorm << true << "kept" + extension << "File too large.";
        QTest::addRow("%s: folder that does not exist", s)
            << brainstorm << false << "no folder/team" + extension << "No such file or directory.";
        QTest::addRow("%s: a file where the folder should be", s)
            << brainstorm << false << "plain file/team" + extension << "Not a directory.";
        QTest::addRow("%s: a folder where the file should be", s)
            << brainstorm << false << "folder" + extension << "Filename refers to a directory.";
    }
}

void TestFilesSave::failedWriteIsReportedAndKeepsTheOldFileAndTheSession()
{
    QFETCH(bool, brainstorm);
    QFETCH(bool, fullDisk);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const StageCase stage = stageCase(brainstorm);
    stageHasStatement(stage);
    // 400 statements of 34 characters each make either stage's file far larger than the 1024-byte
    // limit. Both lists are filled, so the row's stage does not matter.
    for (int n = 0; n < 200; ++n)
        f->lists.lvBStrength.add(QString(), QStringLiteral("a statement to make the file large"), StrengthIcon);
    for (int n = 0; n < 200; ++n)
        f->lists.lvAWeakness.add(QString(), QStringLiteral("a statement to make the file large"), WeaknessIcon);
    const QString chosen = env->scratch(name);
    // The existing file that the full-disk row must leave unchanged.
    test::writeFile(env->scratch("kept" + stage.extension), "previous\r\n");
    // A plain file that the "plain file/team" rows treat as a folder.
    test::writeFile(env->scratch(QStringLiteral("plain file")), "not a folder\r\n");
    // A folder whose name is the file name that the last row chooses.
    QVERIFY(QDir().mkpath(env->scratch("folder" + stage.extension)));
    test::writeFile(autosave(stage.autosave), "autosaved");
    env->fileDialog.choose(chosen);
    env->messages.answer({MsgResult::Yes});
    f->history.pushHistory(true, QStringLiteral("DEL_B_S"), 1, QStringLiteral("S1"), QStringLiteral("x"), true);

    bool saved = true;
    {
        std::optional<test::FileSizeLimit> limit;
        if (fullDisk)
            limit.emplace(1024);
        saved = saveFile(*f, stage);
    }
    QVERIFY(!saved);

    // Asked before overwriting the old file, then told why the save failed.
    QCOMPARE(env->messages.shown.size(), size_t(fullDisk ? 2 : 1));
    const test::ScriptedMessageBoxes::Shown &shown = env->messages.shown.back();
    QCOMPARE(shown.text, "Could not save \"" + QDir::toNativeSeparators(chosen) + "\".\n" + reason);
    QCOMPARE(shown.style, failureStyle);
    QCOMPARE(shown.title, QStringLiteral("Quennel"));
    // After the failure the old file, the changed flag, the undo entry and the autosave copy all
    // remain. The setting still holds the chosen path.
    QCOMPARE(test::readFile(env->scratch("kept" + stage.extension)), QByteArray("previous\r\n"));
    QVERIFY(changed(*f, stage));
    QVERIFY(!f->history.undoHistory[0].isEmpty());
    QVERIFY(modMain::fileExists(autosave(stage.autosave)));
    QCOMPARE(env->settings->getSetting(stage.setting), chosen);
    if (brainstorm)
        QVERIFY(!f->control(QStringLiteral("fraBrainstorm"))->isHidden());
}

// Quit asks about the changed brainstorm, Yes opens the dialog, and the chosen path lies under a
// plain file. The failed save then keeps the program running with its changes.
void TestFilesSave::quitStaysWhenTheSaveFails()
{
    stageHasStatement(stageCase(true));
    test::writeFile(env->scratch(QStringLiteral("plain file")), "not a folder\r\n");
    env->messages.answer({MsgResult::Yes});
    env->fileDialog.choose(env->scratch(QStringLiteral("plain file/team.bsm")));

    QTest::mouseClick(f->button(QStringLiteral("Quit"))->face(), Qt::LeftButton);

    QCOMPARE(env->messages.shown.size(), size_t(2));
    QVERIFY(env->messages.shown[1].text.startsWith(QStringLiteral("Could not save ")));
    QCOMPARE(env->desktop.endings, 0);
    QVERIFY(f->brainstormChanged);
}

void TestFilesSave::fileSizeLimitIsReportedAndTheProgramGoesOn_data()
{
    QTest::addColumn<bool>("tick");
    QTest::newRow("save on Quit") << false;
    QTest::newRow("autosave tick") << true;
}

// Started under "ulimit -f", the program must report the failed write like any other, and go on.
void TestFilesSave::fileSizeLimitIsReportedAndTheProgramGoesOn()
{
    QFETCH(bool, tick);
    stageHasStatement(stageCase(true));
    const QString chosen = env->scratch(QStringLiteral("team.bsm"));
    env->messages.answer({MsgResult::Yes});
    env->fileDialog.choose(chosen);

    // Going past a file-size limit can end a process with a signal. The work runs in a child
    // process and reports the texts, endings and flag through a QDataStream, and the parent checks
    // that no signal ended the child.
    const test::ChildRun run = test::runInChild([&] {
        {
            // The 16-byte limit holds only for the tick or click inside this block, so the outcome
            // bytes are made after it is lifted.
            const test::FileSizeLimit limit(16);
            if (tick)
                TimerAutoSave_Timer(*f);
            else
                QTest::mouseClick(f->button(QStringLiteral("Quit"))->face(), Qt::LeftButton);
        }
        QByteArray outcome;
        QDataStream out(&outcome, QIODevice::WriteOnly);
        out << env->messages.texts() << env->desktop.endings << f->brainstormChanged;
        return outcome;
    });

    QVERIFY2(run.signal == 0, qPrintable(QStringLiteral("the program was ended by signal %1").arg(run.signal)));
    QStringList texts;
    int endings = -1;
    bool stillChanged = false;
    QDataStream in(run.output);
    in >> texts >> endings >> stillChanged;
    // The tick shows only the autosave warning. The Quit path shows the save-changes question and
    // then the write failure, and in both cases the program does not end.
    const QStringList expected =
        tick ? QStringList{QStringLiteral("Warning! Could not create autosave file. Auto Save feature is disabled.")}
             : QStringList{QStringLiteral("Do you want to save changes in brainstorm session?"),
                           "Could not save \"" + QDir::toNativeSeparators(chosen) + "\".\nFile too large."};
    QCOMPARE(texts, expected);
    QCOMPARE(endings, 0);
    QVERIFY(stillChanged);
}

// Reuses the brainstorm and analyze rows of the save test.
void TestFilesSave::noTickCopiesTheStageOnceSaved_data()
{
    saveAsWritesTheStageAndEndsTheSession_data();
}

void TestFilesSave::noTickCopiesTheStageOnceSaved()
{
    QFETCH(bool, brainstorm);
    const StageCase stage = stageCase(brainstorm);
    stageHasStatement(stage);
    test::writeFile(autosave(stage.autosave), "autosaved");
    env->fileDialog.choose(env->scratch("saved" + stage.extension));
    // The autosave timer goes on while the completion message waits for OK.
    int ticks = 0;
    // whileShown runs while the scripted box is up, so the tick fires between the write and the
    // user's OK.
    env->messages.whileShown = [&](const test::ScriptedMessageBoxes::Shown &box) {
        if (box.text == stage.completed) {
            TimerAutoSave_Timer(*f);
            ++ticks;
        }
    };

    QVERIFY(saveFile(*f, stage));

    // The tick ran once during the completion message, and no autosave copy exists afterwards, so
    // that tick wrote none.
    QCOMPARE(ticks, 1);
    QVERIFY(!modMain::fileExists(autosave(stage.autosave)));
}

void TestFilesSave::savePrompt_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::addColumn<bool>("changedBefore");
    QTest::addColumn<int>("answer");     // MsgResult, 0 when no question is expected
    QTest::addColumn<bool>("chooseFile"); // after Yes: a file is chosen, else the dialog is cancelled
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<bool>("changedAfter");
    QTest::addColumn<bool>("autosaveKept");

    for (bool brainstorm : {true, false}) {
        const char *s = brainstorm ? "brainstorm" : "analyze";
        // With nothing changed, nothing is asked, the program goes on and the autosave copy is
        // deleted. No behaves the same after the question.
        QTest::addRow("%s: nothing changed", s) << brainstorm << false << 0 << false << true << false << false;
        // Cancel, or Yes followed by a cancelled dialog, stops the action and keeps both the
        // changed flag and the autosave copy.
        QTest::addRow("%s: Cancel", s) << brainstorm << true << int(MsgResult::Cancel) << false << false << true << true;
        QTest::addRow("%s: No", s) << brainstorm << true << int(MsgResult::No) << false << true << false << false;
        QTest::addRow("%s: Yes, saved", s) << brainstorm << true << int(MsgResult::Yes) << true << true << false << false;
        QTest::addRow("%s: Yes, dialog cancelled", s)
            << brainstorm << true << int(MsgResult::Yes) << false << false << true << true;
    }
}

void TestFilesSave::savePrompt()
{
    QFETCH(bool, brainstorm);
    QFETCH(bool, changedBefore);
    QFETCH(int, answer);
    QFETCH(bool, chooseFile);
    QFETCH(bool, goOn);
    QFETCH(bool, changedAfter);
    QFETCH(bool, autosaveKept);

    const StageCase stage = stageCase(brainstorm);
    stageHasStatement(stage);
    // Overrides the flag set by stageHasStatement, so the "nothing changed" rows start clean.
    changed(*f, stage) = changedBefore;
    test::writeFile(autosave(stage.autosave), "autosaved");
    // The other stage's autosave copy is never touched.
    const QString other = autosave(stageCase(!brainstorm).autosave);
    test::writeFile(other, "other stage");
    // 0 queues no answer, for the rows where no question may be asked.
    if (answer)
        env->messages.answer({MsgResult(answer)});
    if (chooseFile)
        env->fileDialog.choose(env->scratch("saved" + stage.extension));
    else
        env->fileDialog.cancel();

    QCOMPARE(askSave(*f, stage), goOn);

    if (answer) {
        QCOMPARE(env->messages.shown.at(0).text, stage.saveChanges);
        QCOMPARE(env->messages.shown.at(0).style, saveChangesStyle);
        QCOMPARE(env->messages.shown.at(0).title, QString());
    } else {
        QVERIFY(env->messages.shown.empty());
    }
    QCOMPARE(changed(*f, stage), changedAfter);
    QCOMPARE(modMain::fileExists(autosave(stage.autosave)), autosaveKept);
    QVERIFY(modMain::fileExists(other));
    // The prompt never removes the stage's statements, whatever the answer.
    QCOMPARE(f->lists.lvBStrength.count() + f->lists.lvAStrength.count(), 1);
}

// With both stages changed, close asks about the brainstorm first. Cancel there refuses the close
// before the analysis is asked about and ends nothing.
void TestFilesSave::closingAsksBrainstormFirstAndCancelKeepsTheWindow()
{
    f->brainstormChanged = true;
    f->analyzeChanged = true;
    env->messages.answer({MsgResult::Cancel});
    QVERIFY(!f->close());
    QCOMPARE(env->messages.texts(), QStringList{"Do you want to save changes in brainstorm session?"});
    QCOMPARE(env->desktop.endings, 0);

}

// No to the brainstorm, then Cancel at the analysis: nothing happens, so the brainstorm changes still
// count and are offered again, whichever action asked.
void TestFilesSave::cancelAtTheAnalysisKeepsTheBrainstormUnsaved_data()
{
    QTest::addColumn<QString>("action");
    for (const char *action : {"close", "Quit", "Brainstorm", "Analyze"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

void TestFilesSave::cancelAtTheAnalysisKeepsTheBrainstormUnsaved()
{
    QFETCH(QString, action);
    stageHasStatement(stageCase(true));
    f->analyzeChanged = true;
    // Runs the chosen action either by closing the window or by clicking the button of that name.
    const auto run = [&] {
        if (action == QStringLiteral("close"))
            f->close();
        else
            QTest::mouseClick(f->button(action)->face(), Qt::LeftButton);
    };
    const QStringList bothPrompts{"Do you want to save changes in brainstorm session?",
                                  "Do you want to save changes in analyze session?"};
    env->messages.answer({MsgResult::No, MsgResult::Cancel});
    run();
    QCOMPARE(env->messages.texts(), bothPrompts);
    QVERIFY(f->brainstormChanged);
    QVERIFY(f->analyzeChanged);
    QCOMPARE(f->lists.lvBStrength.count(), 1);
    QCOMPARE(env->desktop.endings, 0);

    // The second round answers only Cancel, and the brainstorm question comes up first again,
    // which shows that its changes still count.
    env->messages.clear();
    env->messages.answer({MsgResult::Cancel});
    run();
    QCOMPARE(env->messages.texts(), QStringList{bothPrompts.first()});
}

// Only the analysis is changed, so Quit asks once. After No the program ends once and the
// brainstorm autosave copy is deleted.
void TestFilesSave::quitEndsAfterBothPrompts()
{
    f->analyzeChanged = true;
    test::writeFile(autosave(QStringLiteral("brainstorm.tmp")), "autosaved");
    env->messages.answer({MsgResult::No});
    QTest::mouseClick(f->button(QStringLiteral("Quit"))->face(), Qt::LeftButton);
    QCOMPARE(env->messages.texts(), QStringList{"Do you want to save changes in analyze session?"});
    QCOMPARE(env->desktop.endings, 1);
    QVERIFY(!modMain::fileExists(autosave(QStringLiteral("brainstorm.tmp"))));
}

void TestFilesSave::activationFillsRememberedPaths_data()
{
    QTest::addColumn<QString>("storedBsm");
    QTest::addColumn<QString>("storedAze");
    QTest::addColumn<QString>("heldBsm");
    QTest::addColumn<QString>("expectedBsm");
    QTest::addColumn<QString>("expectedAze");

    // A placeholder that the test replaces with modMain::dataFolder, because that folder differs
    // from one test platform to the next.
    const QString data = QStringLiteral("<data>");
    QTest::newRow("from the settings") << "/a/b.bsm" << "/a/c.aze" << "" << "/a/b.bsm" << "/a/c.aze";
    QTest::newRow("nothing stored") << "" << "" << "" << data << data;
    QTest::newRow("one stored") << "" << "/a/c.aze" << "" << data << "/a/c.aze";
    QTest::newRow("a path already held stays") << "/a/b.bsm" << "" << "/held.bsm" << "/held.bsm" << data;
}

void TestFilesSave::activationFillsRememberedPaths()
{
    QFETCH(QString, storedBsm);
    QFETCH(QString, storedAze);
    QFETCH(QString, heldBsm);
    QFETCH(QString, expectedBsm);
    QFETCH(QString, expectedAze);

    if (!storedBsm.isEmpty())
        env->settings->saveSetting(QStringLiteral("LastSavedPathBSM"), storedBsm);
    if (!storedAze.isEmpty())
        env->settings->saveSetting(QStringLiteral("LastSavedPathAZE"), storedAze);
    // A stored report path does not fill lastReportPath on activation, which stays empty.
    env->settings->saveSetting(QStringLiteral("LastSavedPathRTF"), QStringLiteral("/a/report.rtf"));
    f->lastBrainstormPath = heldBsm;

    // Fills each remembered path that is still empty from its setting, or else from dataFolder. A
    // path already held is kept.
    Form_Activate(*f);
    const auto resolved = [](QString path) { return path.replace(QStringLiteral("<data>"), modMain::dataFolder); };
    QCOMPARE(f->lastBrainstormPath, resolved(expectedBsm));
    QCOMPARE(f->lastAnalyzePath, resolved(expectedAze));
    QCOMPARE(f->lastReportPath, QString());
}

void TestFilesSave::showingOrActivatingTheWindowRunsTheHandler_data()
{
    QTest::addColumn<bool>("activated");
    QTest::newRow("activated") << true;
    // As under a window manager that activates a window late, or only when the pointer is on it.
    QTest::newRow("shown, not yet activated") << false;
}

void TestFilesSave::showingOrActivatingTheWindowRunsTheHandler()
{
    QFETCH(bool, activated);
    env->settings->saveSetting(QStringLiteral("LastSavedPathAZE"), QStringLiteral("/a/c.aze"));
    if (activated) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(f.get(), &activate);
    } else {
        f->setAttribute(Qt::WA_ShowWithoutActivating);
        f->show();
        QVERIFY(!f->isActiveWindow());
    }
    // Either event runs the same handler, so both rows expect the stored analyze path and
    // dataFolder for the brainstorm.
    QCOMPARE(f->lastAnalyzePath, QStringLiteral("/a/c.aze"));
    QCOMPARE(f->lastBrainstormPath, modMain::dataFolder);
}

void TestFilesSave::readingIntoTheWindowSetsNameModuleAndPage()
{
    const QString bsm = env->scratch(QStringLiteral("resume.bsm"));
    test::writeFile(bsm, "<STEP>\r\nOP\r\n</STEP>\r\n<NAME>\r\n  Bob  \r\n</NAME>\r\n<MODULE>\r\nHRP\r\n</MODULE>\r\n"
                         "<THREATS>\r\nRivals\r\n</THREATS>\r\n");
    f->control<QRadioButton>(QStringLiteral("optGBS"))->setChecked(true);
    f->control(QStringLiteral("fraStrength"))->show();
    // The file's module selects HRP and unchecks GBS, its OP step shows the opportunity frame, and
    // its threat gets the key T1.
    loadBrainstormData(*f, bsm, QStringLiteral("BS"), true);
    QCOMPARE(f->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("  Bob  "));
    QCOMPARE(f->moduleCode(), QStringLiteral("HRP"));
    QVERIFY(!f->control<QRadioButton>(QStringLiteral("optGBS"))->isChecked());
    // The step's frame is shown, and the frame that was open before stays shown.
    QVERIFY(!f->control(QStringLiteral("fraOpportunity"))->isHidden());
    QVERIFY(!f->control(QStringLiteral("fraStrength"))->isHidden());
    QCOMPARE(f->lists.lvBThreat.key(1), QStringLiteral("T1"));

    const QString aze = env->scratch(QStringLiteral("resume.aze"));
    test::writeFile(aze, "<STEP>\r\nAT\r\n</STEP>\r\n<MODULE>\r\nSBD\r\n</MODULE>\r\n");
    // With the last argument true, the AT step shows the analyze threat frame. With false, the
    // summary frame stays hidden.
    loadAnalyzeData(*f, aze, true);
    QVERIFY(!f->control(QStringLiteral("fraAnalyzeThreat"))->isHidden());
    QCOMPARE(f->moduleCode(), QStringLiteral("SBD"));
    loadAnalyzeData(*f, aze, false);
    QVERIFY(f->control(QStringLiteral("fraASSummary"))->isHidden());
}

void TestFilesSave::writingTheWindowRecordsTheLastShownPage()
{
    const QString bsm = env->scratch(QStringLiteral("step.bsm"));
    // With no page shown, the step is written empty. After the weakness and threat frames are
    // shown, it records TH.
    QVERIFY(saveBrainstormData(*f, bsm, true));
    QVERIFY(test::readFile(bsm).startsWith("<STEP>\r\n\r\n</STEP>\r\n"));
    f->control(QStringLiteral("fraWeakness"))->show();
    f->control(QStringLiteral("fraThreats"))->show();
    QVERIFY(saveBrainstormData(*f, bsm, true));
    QVERIFY(test::readFile(bsm).startsWith("<STEP>\r\nTH\r\n</STEP>\r\n"));

    const QString aze = env->scratch(QStringLiteral("step.aze"));
    f->control(QStringLiteral("fraAnalyzeOpportunity"))->show();
    QVERIFY(saveAnalyzeData(*f, aze, true));
    // The analyze file records AO, and its module is empty because no module was chosen.
    QVERIFY(test::readFile(aze).startsWith("<STEP>\r\nAO\r\n</STEP>\r\n<MODULE>\r\n\r\n</MODULE>\r\n"));
}

void TestFilesSave::failedReadKeepsWhatItRead()
{
    const QString bsm = env->scratch(QStringLiteral("overflow.bsm"));
    test::writeFile(bsm, "<NAME>\r\nCarol\r\n</NAME>\r\n<STRENGTH>\r\none\r\ntwo\r\n</STRENGTH>\r\n");
    // The key counter sits one below the 32-bit maximum, so the read throws at the second
    // strength. The name and the first statement it read stay in the window.
    f->keys.strengthKeyCounter = std::numeric_limits<std::int32_t>::max() - 1;
    QVERIFY_THROWS_EXCEPTION(AppError, loadBrainstormData(*f, bsm, QStringLiteral("AZ"), false));
    QCOMPARE(f->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("Carol"));
    QCOMPARE(f->lists.lvAStrength.count(), 1);
    // The statement read into the AZ lists carries the name in its second column.
    QCOMPARE(f->lists.lvAStrength.subItem(1), QStringLiteral("[Carol]: "));
}

void TestFilesSave::analyzeQuestionsFillTheLabels()
{
    const QStringList labels{"lblAStrength", "lblAWeakness", "lblAOpportunity", "lblAThreats", "lblAOMapping",
                             "lblATMapping"};
    // Three questions with a two-line second one fill the first three labels in order, joined by
    // spaces. The other three labels are set to empty text, and no message is shown.
    test::writeFile(modMain::joinPath(env->programFolder(), QStringLiteral("analyzequestions.txt")),
                    "<QUESTION>\r\nFirst\r\n<QUESTION>\r\nSecond\r\nline\r\n<QUESTION>\r\nThird\r\n");
    loadAnalyzeQuestions(*f);
    QStringList shown;
    for (const QString &label : labels)
        shown << f->control<QLabel>(label)->text();
    QCOMPARE(shown, (QStringList{" First", " Second line", " Third", "", "", ""}));
    QCOMPARE(modMain::analyzeQuestions[1], QStringLiteral(" Second line"));
    QVERIFY(env->messages.shown.empty());
}

void TestFilesSave::unreadableAnalyzeQuestionsAreReported()
{
    f->control<QLabel>(QStringLiteral("lblAThreats"))->setText(QStringLiteral("as before"));
    // A folder with another attribute than 16 counts as a file, and cannot be read as one.
    const QString path = modMain::joinPath(env->programFolder(), QStringLiteral("analyzequestions.txt"));
    QVERIFY(QDir().mkpath(path));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0555) == 0);
    loadAnalyzeQuestions(*f);
    QCOMPARE(env->messages.shown.size(), size_t(1));
    QCOMPARE(env->messages.shown[0].text, QStringLiteral("Path/File access error"));
    QCOMPARE(env->messages.shown[0].style, 0);
    QCOMPARE(env->messages.shown[0].title, QString());
    QCOMPARE(f->control<QLabel>(QStringLiteral("lblAThreats"))->text(), QStringLiteral("as before"));
    ::chmod(QFile::encodeName(path).constData(), 0755);
}

void TestFilesSave::startUpLoadsTheAnalyzeQuestions()
{
    test::writeFile(modMain::joinPath(env->programFolder(), QStringLiteral("analyzequestions.txt")),
                    "<QUESTION>\r\nConsolidate the strengths.\r\n");
    // Main() builds the main window that mainWindow() returns and loads the analyze questions into
    // its labels. cleanup's unloadMainWindow removes that window.
    Main();
    QCOMPARE(mainWindow().control<QLabel>(QStringLiteral("lblAStrength"))->text(),
             QStringLiteral(" Consolidate the strengths."));
}

QTEST_MAIN(TestFilesSave)
#include "test_files_save.moc"
