/*
 * Drives frmMain through a test::TestPlatform that records message boxes, file-dialog requests and
 * settings. It checks what the Open Brainstorm File (BOpen) and Open Analyze File (OAFile)
 * commands do: save prompts and where Cancel stops, how .bsm and .aze files are parsed, how
 * encodings and bad files are handled, and how the open list is positioned. init builds a fresh
 * platform and window for every test, and cleanup tears them down in reverse order. Helpers put
 * the window into a known state, such as a brainstorm session on its threats page or a merged
 * analysis with unsaved changes. Prompt answers and dialog choices are queued on the platform
 * before the button is pressed, and the code under test uses them in that order.
 */
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/open_files.h"
#include "lists/statement_list_view.h"
#include "support/list_contents.h"
#include "support/question_fixture.h"
#include "support/test_platform.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <sys/stat.h>

using namespace quennel;

namespace {

// The open commands show these prompts when a stage has unsaved changes. Tests compare the
// recorded message texts with them exactly, so any change of wording in the application breaks
// these comparisons.
const QString saveBrainstormQuestion = QStringLiteral("Do you want to save changes in brainstorm session?");
const QString saveAnalyzeQuestion = QStringLiteral("Do you want to save changes in analyze session?");
// Object names of the five module radio buttons, in the order enabledOptions() reports them. A
// result equal to this whole list means every module option is enabled.
const QStringList moduleOptions{"optGBS", "optHRP", "optMP", "optPSD", "optSBD"};

// A saved brainstorm session with CRLF line ends: an opening tag line, one statement per line,
// then a closing tag line. brainstormFileReplacesTheStage expects the second strength to read
// "R&amp;D <lab>", so &lt; is turned back into < while &amp; stays as written. The empty WEAKNESS
// and OPPORTUNITY blocks must give empty lists.
const QByteArray savedSession = "<NAME>\r\nBo Lind\r\n</NAME>\r\n<MODULE>\r\nMP\r\n</MODULE>\r\n"
                                "<STRENGTH>\r\nLoyal customers\r\nR&amp;D &lt;lab>\r\n</STRENGTH>\r\n"
                                "<WEAKNESS>\r\n</WEAKNESS>\r\n<OPPORTUNITY>\r\n</OPPORTUNITY>\r\n"
                                "<THREATS>\r\nNew rivals\r\n</THREATS>\r\n";

// A saved HRP analysis. Each statement line holds a key, a sub-item and the text, split by the
// marker string, as the keysOf and subItemsOf checks confirm. The strength keys are out of order
// (S1, S7, S3) so the test can check they are kept as written. The mapping block adds a combined
// key, O1-S7, after O1.
const QByteArray savedAnalysis = "<MODULE>\r\nHRP\r\n</MODULE>\r\n<STRENGTH>\r\n"
                                 "S1<!-Vorx-!>[Anna]: <!-Vorx-!>Loyal customers\r\n"
                                 "S7<!-Vorx-!><!-Vorx-!>Strong brand\r\n"
                                 "S3<!-Vorx-!>[Bo]: <!-Vorx-!>Cash\r\n</STRENGTH>\r\n"
                                 "<WEAKNESS>\r\nW2<!-Vorx-!><!-Vorx-!>Slow delivery\r\n</WEAKNESS>\r\n"
                                 "<OPPORTUNITY>\r\nO1<!-Vorx-!><!-Vorx-!>Exports\r\n</OPPORTUNITY>\r\n"
                                 "<THREATS>\r\n</THREATS>\r\n<OPPORTUNITYMAPPING>\r\n"
                                 "O1<!-Vorx-!><!-Vorx-!>Exports\r\nO1-S7<!-Vorx-!><!-Vorx-!>Strong brand\r\n"
                                 "</OPPORTUNITYMAPPING>\r\n<THREATMAPPING>\r\n</THREATMAPPING>\r\n";

// Object names of the six Analyze pages, in page order. shownAnalyzePages() filters this list, so
// an empty result means none of them is visible, as on the file-list page.
const QStringList analyzePages{"fraASSummary",    "fraAWeakness",          "fraAOpportunity",
                               "fraAThreats",     "fraAnalyzeOpportunity", "fraAnalyzeThreat"};

} // namespace

// Each private slot is a Qt test function, and each *_data slot supplies the rows for the test of
// the same name. That test runs once per row, with init before it and cleanup after it.
class TestOpenFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void brainstormFileReplacesTheStage();
    void moduleWithoutUsableQuestionsCanBeChangedAfterOpening_data();
    void moduleWithoutUsableQuestionsCanBeChangedAfterOpening();
    void brainstormOpenAsksBothStagesAndStopsAtCancel_data();
    void brainstormOpenAsksBothStagesAndStopsAtCancel();
    void cancelledBrainstormDialogGivesBackTheChangedFlags_data();
    void cancelledBrainstormDialogGivesBackTheChangedFlags();
    void missingBrainstormFileGivesAnEmptyStage();
    void unreadableBrainstormFileIsReported();
    void strayLinesOfABrainstormFileAreIgnored();
    void longNameIsKeptWholeAndSaved();
    void brainstormFileInAnotherFormOpens_data();
    void brainstormFileInAnotherFormOpens();
    void fileWithoutBrainstormBlocksIsRefused_data();
    void fileWithoutBrainstormBlocksIsRefused();

    void analyzeFileReplacesTheAnalysis();
    void analyzeFileOpenedOnAMappingPageLeavesOnlyTheFirstPage();
    void analyzeOpenStopsAtCancel_data();
    void analyzeOpenStopsAtCancel();
    void missingAnalyzeFileGivesAnEmptyFirstPage();
    void analyzeFileWithARepeatedKeyIsReported();
    void analyzeFileInAnotherFormOpens_data();
    void analyzeFileInAnotherFormOpens();
    void fileWithoutAnalyzeBlocksIsRefused_data();
    void fileWithoutAnalyzeBlocksIsRefused();

    void openedListsStartAtTheirFirstRow_data();
    void openedListsStartAtTheirFirstRow();

private:
    // Question files and the brainstorm.tmp and analyze.tmp files are kept in the program folder,
    // so tests write and check them through this path.
    QString programFile(const QString &name) const { return modMain::joinPath(env->programFolder(), name); }
    // Tests isHidden() instead of isVisible() because the window is never shown in most tests, and
    // isVisible() would then be false for every control.
    bool shown(const QString &name) const { return !f->control(name)->isHidden(); }
    // Sends both halves of a click to the named button, mouseDown first and then mouseUp, looking
    // the button up again for each half.
    void press(const char *code)
    {
        f->button(QString::fromLatin1(code))->mouseDown();
        f->button(QString::fromLatin1(code))->mouseUp();
    }
    QLineEdit *nameBox() const { return f->control<QLineEdit>(QStringLiteral("txtName")); }
    // A brainstorm session on its threats page: two strengths and a threat.
    void brainstormOnThreatsPage(bool changed);
    // Makes the Analyze stage dirty by adding the strength S1 and raising analyzeChanged, so any
    // open has to prompt to save the analysis.
    void analysisChanged();
    // Checks the state brainstormOnThreatsPage leaves: name Anna, strength keys S1 and S2, the
    // threat Rates, the threats page, and all module options enabled. Tests use it after an open
    // that should have stopped or been refused.
    void verifyBrainstormUntouched();
    // Object names from moduleOptions whose radio button is enabled, in moduleOptions order; empty
    // when every option is disabled.
    QStringList enabledOptions() const;
    // The Analyze stage after a merge of one brainstorm file, on its first page, with unsaved changes.
    void mergedAnalysis();
    QStringList shownAnalyzePages() const;
    // A copy of tests/fixtures/<fixture> in the scratch folder, under the name given.
    QString scratchCopy(const QString &fixture, const QString &name) const;

    // cleanup resets f before env, so the window never outlives the platform whose folders init
    // handed to modMain.
    std::unique_ptr<test::TestPlatform> env;
    std::unique_ptr<frmMain> f;
};

// Sets the modMain globals and writes the GBS question file before frmMain is built, so the new
// window starts with those values and that module installed.
void TestOpenFiles::init()
{
    env = std::make_unique<test::TestPlatform>();
    // These modMain values are static and outlive each test, so they are set again every time.
    // Message titles are compared against this title.
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
    modMain::dataFolder = env->documentsFolder();
    // One question per quadrant for GBS, so brainstormOnThreatsPage can pick optGBS and page
    // forward without the missing-questions message tested in
    // moduleWithoutUsableQuestionsCanBeChangedAfterOpening.
    test::writeFile(programFile(QStringLiteral("gbsquestions.txt")),
                    "<STRENGTH>\r\n<QUESTION>\r\nS?\r\n</STRENGTH>\r\n<WEAKNESS>\r\n<QUESTION>\r\nW?\r\n</WEAKNESS>\r\n"
                    "<OPPORTUNITY>\r\n<QUESTION>\r\nO?\r\n</OPPORTUNITY>\r\n<THREATS>\r\n<QUESTION>\r\nT?\r\n"
                    "</THREATS>\r\n");
    f = std::make_unique<frmMain>();
}

void TestOpenFiles::cleanup()
{
    // The window goes first, then any overview window, then the platform it was built on.
    f.reset();
    // Removes an overview window left over from a test; if existing() returns null, the delete
    // does nothing.
    delete frmOverview::existing();
    env.reset();
}

// Starts a new session with Brainstorm, names it Anna and picks GBS. Four Next presses then move
// from fraBrainstorm through the strength, weakness and opportunity pages to fraThreats.
void TestOpenFiles::brainstormOnThreatsPage(bool changed)
{
    press("Brainstorm");
    nameBox()->setText(QStringLiteral("Anna"));
    f->control<QRadioButton>(QStringLiteral("optGBS"))->setChecked(true);
    press("BNext");
    press("BNext");
    press("BNext");
    press("BNext");
    QVERIFY(shown(QStringLiteral("fraThreats")));
    // Keys come from getNextKey, as real edits would, and verifyBrainstormUntouched expects them
    // to be S1 and S2.
    f->lists.lvBStrength.add(f->keys.getNextKey(QStringLiteral("S")), QStringLiteral("Cash"), StrengthIcon);
    f->lists.lvBStrength.add(f->keys.getNextKey(QStringLiteral("S")), QStringLiteral("Staff"), StrengthIcon);
    f->lists.lvBThreat.add(f->keys.getNextKey(QStringLiteral("T")), QStringLiteral("Rates"), ThreatIcon);
    // Leaves an undo entry behind, so a test can tell whether an open cleared the history.
    // fileWithoutBrainstormBlocksIsRefused expects undoHistory[0] to be non-empty after a refused
    // open.
    f->history.pushHistory(true, QStringLiteral("DEL_B_T"), 1, QStringLiteral("T1"), QStringLiteral("Rates"), true);
    // Set after the adds, so that only the parameter decides whether an open prompts to save.
    f->brainstormChanged = changed;
    // Clears messages from the setup, so later checks see only the messages of the command under
    // test.
    env->messages.clear();
}

void TestOpenFiles::analysisChanged()
{
    f->lists.lvAStrength.add(QStringLiteral("S1"), QStringLiteral("Merged"), StrengthIcon);
    f->analyzeChanged = true;
}

void TestOpenFiles::verifyBrainstormUntouched()
{
    QCOMPARE(nameBox()->text(), QStringLiteral("Anna"));
    QCOMPARE(test::keysOf(f->lists.lvBStrength), (QStringList{"S1", "S2"}));
    QCOMPARE(test::textsOf(f->lists.lvBThreat), QStringList{"Rates"});
    QVERIFY(shown(QStringLiteral("fraThreats")));
    QCOMPARE(enabledOptions(), moduleOptions);
}

QStringList TestOpenFiles::enabledOptions() const
{
    QStringList enabled;
    for (const QString &option : moduleOptions)
        if (f->control(option)->isEnabled())
            enabled.append(option);
    return enabled;
}

void TestOpenFiles::brainstormFileReplacesTheStage()
{
    brainstormOnThreatsPage(false);
    // The remembered path, not a folder, is passed to the open dialog as initialDir, as checked
    // below.
    f->lastBrainstormPath = env->scratch(QStringLiteral("earlier.bsm"));
    // A leftover FileName that must not pre-fill the open dialog; the request below is expected to
    // carry an empty file name.
    f->cd.FileName = QStringLiteral("left over");
    // Installs MP questions, so opening an MP session gives no missing-questions message.
    test::writeFile(programFile(QStringLiteral("mpquestions.txt")), test::questionFile(1, 1, 1, 1));
    const QString chosen = env->scratch(QStringLiteral("bo.bsm"));
    test::writeFile(chosen, savedSession);
    // Queues the path the next file dialog returns.
    env->fileDialog.choose(chosen);

    press("BOpen");

    QVERIFY(env->messages.shown.empty());
    // Only the open dialog is requested: brainstormChanged is false, so there is no save prompt
    // and no save dialog.
    QCOMPARE(env->fileDialog.requests.size(), size_t(1));
    const auto &request = env->fileDialog.requests.front();
    QVERIFY(!request.save);
    QCOMPARE(request.request.filter, QStringLiteral("All Brainstorming Files (*.bsm)|*.bsm"));
    QCOMPARE(request.request.initialDir, env->scratch(QStringLiteral("earlier.bsm")));
    QCOMPARE(request.request.fileName, QString());
    QCOMPARE(f->lastBrainstormPath, chosen);
    // The chosen path is remembered twice, in lastBrainstormPath and in the LastSavedPathBSM
    // setting.
    QCOMPARE(env->settings->getSetting(QStringLiteral("LastSavedPathBSM")), chosen);

    // The stage starts over on its first page with the file's content under fresh keys.
    QVERIFY(shown(QStringLiteral("fraBrainstorm")));
    for (const char *page : {"fraStrength", "fraWeakness", "fraOpportunity", "fraThreats", "picBBack"})
        QVERIFY2(!shown(QString::fromLatin1(page)), page);
    QVERIFY(shown(QStringLiteral("cmdUndo")));
    QVERIFY(shown(QStringLiteral("cmdRedo")));
    QCOMPARE(nameBox()->text(), QStringLiteral("Bo Lind"));
    QCOMPARE(f->moduleCode(), QStringLiteral("MP"));
    QCOMPARE(test::keysOf(f->lists.lvBStrength), (QStringList{"S1", "S2"}));
    // The same text as in savedSession, except that &lt; has become <.
    QCOMPARE(test::textsOf(f->lists.lvBStrength), (QStringList{"Loyal customers", "R&amp;D <lab>"}));
    QCOMPARE(test::keysOf(f->lists.lvBThreat), QStringList{"T1"});
    QCOMPARE(f->lists.lvBWeakness.count(), 0);
    QVERIFY(!f->brainstormChanged);
    // Undo history equals an empty History, so the DEL_B_T entry pushed in the setup is gone.
    QCOMPARE(f->history.undoHistory, EditHistory::History());
    QCOMPARE(f->button(QStringLiteral("BNext"))->caption(), QStringLiteral("Next>>"));

    // The module of an opened session cannot be changed, until a new session starts.
    QVERIFY(enabledOptions().isEmpty());
    // Starting a new session enables all five options again.
    press("Brainstorm");
    QCOMPARE(enabledOptions(), moduleOptions);
}

// Rows: MP with no question file at all, HRP with a question file whose row name says one quadrant
// has no questions, and a file without a MODULE block, which shows no message. In every row the
// options stay enabled afterwards.
void TestOpenFiles::moduleWithoutUsableQuestionsCanBeChangedAfterOpening_data()
{
    QTest::addColumn<QByteArray>("moduleBlock");
    QTest::addColumn<QByteArray>("questionFile");
    QTest::addColumn<QStringList>("messages");
    const QString missing = QStringLiteral("The questions of the %1 module are missing. Use \"Add New "
                                           "Brainstorming Modules\" to get them, or choose another module.");
    QTest::newRow("questions not installed")
        << QByteArray("<MODULE>\r\nMP\r\n</MODULE>\r\n") << QByteArray()
        << QStringList{missing.arg(QStringLiteral("Marketing Planning"))};
    QTest::newRow("a quadrant without questions")
        << QByteArray("<MODULE>\r\nHRP\r\n</MODULE>\r\n") << test::questionFile(2, 1, 1, 0)
        << QStringList{missing.arg(QStringLiteral("Human Resources Planning"))};
    QTest::newRow("no module named") << QByteArray() << QByteArray() << QStringList();
}

void TestOpenFiles::moduleWithoutUsableQuestionsCanBeChangedAfterOpening()
{
    QFETCH(QByteArray, moduleBlock);
    QFETCH(QByteArray, questionFile);
    QFETCH(QStringList, messages);
    // Only the HRP row writes hrpquestions.txt, so MP stays without questions in the other rows.
    if (!questionFile.isEmpty())
        test::writeFile(programFile(QStringLiteral("hrpquestions.txt")), questionFile);
    // PSD gets a question in every quadrant, so switching to it after the open works.
    test::writeFile(programFile(QStringLiteral("psdquestions.txt")), test::questionFile(1, 1, 1, 1));
    // The window shows the options of the modules installed when it loads.
    f = std::make_unique<frmMain>();
    const QString chosen = env->scratch(QStringLiteral("colleague.bsm"));
    // The file is built from the row's module block; an empty block leaves out the MODULE tag
    // entirely.
    test::writeFile(chosen, "<NAME>\r\nBo Lind\r\n</NAME>\r\n" + moduleBlock
                                + "<STRENGTH>\r\nLoyal customers\r\n</STRENGTH>\r\n");
    press("Brainstorm");
    env->fileDialog.choose(chosen);

    press("BOpen");

    QCOMPARE(env->messages.texts(), messages);
    for (const auto &message : env->messages.shown) {
        QCOMPARE(message.style, int(MsgStyle::Critical));
        QCOMPARE(message.title, QStringLiteral("Quennel"));
    }
    // Unlike brainstormFileReplacesTheStage, where a usable module disables every option, an
    // unusable or absent module leaves them all enabled.
    QCOMPARE(enabledOptions(), moduleOptions);
    QCOMPARE(test::textsOf(f->lists.lvBStrength), QStringList{"Loyal customers"});

    // Another module carries the opened statements on.
    env->messages.clear();
    QVERIFY(shown(QStringLiteral("optPSD")));
    QTest::mouseClick(f->control(QStringLiteral("optPSD")), Qt::LeftButton);
    // Next on the name page with PSD chosen goes to the strengths page without any message, and
    // the opened statement is still there.
    press("BNext");
    QVERIFY(env->messages.shown.empty());
    QCOMPARE(f->moduleCode(), QStringLiteral("PSD"));
    QVERIFY(shown(QStringLiteral("fraStrength")));
    QCOMPARE(f->control<QLabel>(QStringLiteral("lblSQuestion"))->text(), QStringLiteral(" S1?"));
    QCOMPARE(test::textsOf(f->lists.lvBStrength), QStringList{"Loyal customers"});
}

// Cancel at the brainstorm prompt stops before the analysis is asked about. No there, followed by
// Cancel at the analysis prompt, asks both questions and stops at the second.
void TestOpenFiles::brainstormOpenAsksBothStagesAndStopsAtCancel_data()
{
    QTest::addColumn<QList<MsgResult>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("Cancel for the brainstorm session")
        << QList<MsgResult>{MsgResult::Cancel} << QStringList{saveBrainstormQuestion};
    QTest::newRow("No, then Cancel for the analysis")
        << QList<MsgResult>{MsgResult::No, MsgResult::Cancel}
        << QStringList{saveBrainstormQuestion, saveAnalyzeQuestion};
}

void TestOpenFiles::brainstormOpenAsksBothStagesAndStopsAtCancel()
{
    QFETCH(QList<MsgResult>, answers);
    QFETCH(QStringList, asked);
    brainstormOnThreatsPage(true);
    // A dirty analysis gives the second prompt a reason to appear.
    analysisChanged();
    // Answers are queued in order: the first goes to the brainstorm prompt, the second to the
    // analysis prompt.
    for (MsgResult answer : answers)
        env->messages.answer({answer});

    press("BOpen");

    QCOMPARE(env->messages.texts(), asked);
    // Cancel at either prompt stops before the open dialog is requested.
    QVERIFY(env->fileDialog.requests.empty());
    verifyBrainstormUntouched();
    // The strength added by analysisChanged is still there.
    QCOMPARE(f->lists.lvAStrength.count(), 1);
    // Changes let go at the first prompt are still on screen, so they still count as unsaved.
    QVERIFY(f->brainstormChanged);
    QVERIFY(f->analyzeChanged);
}

void TestOpenFiles::cancelledBrainstormDialogGivesBackTheChangedFlags_data()
{
    // The answers to the brainstorm and analysis prompts: Yes saves to a file chosen in the save dialog.
    // No answer for the analysis: it had no changes to ask about.
    QTest::addColumn<QList<MsgResult>>("answers");
    // Whether the last dialog request was the open dialog. It is false only when Cancel at the
    // analysis prompt stops the command after the brainstorm save dialog.
    QTest::addColumn<bool>("openDialogShown");
    QTest::addColumn<bool>("brainstormChangedAfter");
    QTest::addColumn<bool>("analyzeChangedAfter");

    using R = MsgResult;
    // With one answer only the brainstorm stage is dirty, so only its prompt appears.
    QTest::newRow("changes declined") << QList<R>{R::No} << true << true << false;
    QTest::newRow("changes saved") << QList<R>{R::Yes} << true << false << false;
    QTest::newRow("brainstorm saved, analysis declined") << QList<R>{R::Yes, R::No} << true << false << true;
    QTest::newRow("brainstorm declined, analysis saved") << QList<R>{R::No, R::Yes} << true << true << false;
    // The brainstorm save is kept even though Cancel follows, so brainstormChanged stays false
    // while the analysis stays dirty.
    QTest::newRow("brainstorm saved, then Cancel for the analysis")
        << QList<R>{R::Yes, R::Cancel} << false << false << true;
}

void TestOpenFiles::cancelledBrainstormDialogGivesBackTheChangedFlags()
{
    QFETCH(QList<MsgResult>, answers);
    QFETCH(bool, openDialogShown);
    QFETCH(bool, brainstormChangedAfter);
    QFETCH(bool, analyzeChangedAfter);
    brainstormOnThreatsPage(true);
    // Only rows with two answers make the analysis dirty. With one answer only the brainstorm
    // prompt appears.
    if (answers.size() > 1)
        analysisChanged();
    // Written so the test can check afterwards that brainstorm.tmp exists exactly when brainstorm
    // changes remain unsaved.
    test::writeFile(programFile(QStringLiteral("brainstorm.tmp")), "autosaved");
    const QString savedAs = env->scratch(QStringLiteral("saved.bsm"));
    // A remembered path that only a save at the prompt may replace, as checked at the end.
    f->lastBrainstormPath = QStringLiteral("/remembered/path.bsm");
    // For each Yes, the save dialog is given saved.bsm (index 0, the brainstorm prompt) or
    // saved.aze (index 1, the analysis prompt), and the completion message that follows is
    // answered with Ok.
    for (int n = 0; n < answers.size(); ++n) {
        env->messages.answer({answers[n]});
        if (answers[n] == MsgResult::Yes) {
            env->fileDialog.choose(env->scratch(n == 0 ? QStringLiteral("saved.bsm") : QStringLiteral("saved.aze")));
            env->messages.answer({MsgResult::Ok}); // the session completed
        }
    }
    // The last dialog answer queued: the open dialog is cancelled.
    env->fileDialog.cancel();

    press("BOpen");

    QCOMPARE(f->brainstormChanged, brainstormChangedAfter);
    QCOMPARE(f->analyzeChanged, analyzeChangedAfter);
    const bool brainstormSaved = answers[0] == MsgResult::Yes;
    const bool anySaved = answers.contains(MsgResult::Yes);
    // When the open dialog was reached it is the last request, and it is not a save. Otherwise the
    // last request is the save dialog from Yes at the brainstorm prompt.
    QCOMPARE(env->fileDialog.requests.back().save, !openDialogShown);
    // saved.bsm exists only when the first answer was Yes.
    QCOMPARE(modMain::fileExists(savedAs), brainstormSaved);
    // A save made at the prompt stays made, and the stage it hid stays hidden.
    QCOMPARE(shown(QStringLiteral("fraBrainstorm")), !anySaved);
    // Changes still unsaved are copied again at once, also out of sight.
    QCOMPARE(modMain::fileExists(programFile(QStringLiteral("brainstorm.tmp"))), brainstormChangedAfter);
    QCOMPARE(f->lastBrainstormPath, brainstormSaved ? savedAs : QStringLiteral("/remembered/path.bsm"));
    verifyBrainstormUntouched();
}

void TestOpenFiles::missingBrainstormFileGivesAnEmptyStage()
{
    brainstormOnThreatsPage(false);
    // A path that doesn't exist, as if typed into the dialog. Opening it clears the stage instead
    // of reporting an error, and the path is still remembered.
    const QString typed = env->scratch(QStringLiteral("never saved.bsm"));
    env->fileDialog.choose(typed);
    press("BOpen");
    QVERIFY(env->messages.shown.empty());
    QCOMPARE(f->lastBrainstormPath, typed);
    QCOMPARE(env->settings->getSetting(QStringLiteral("LastSavedPathBSM")), typed);
    QVERIFY(shown(QStringLiteral("fraBrainstorm")));
    QCOMPARE(nameBox()->text(), QString());
    QCOMPARE(f->moduleCode(), QString());
    QCOMPARE(f->lists.lvBStrength.count() + f->lists.lvBThreat.count(), 0);
    QVERIFY(!f->brainstormChanged);
}

void TestOpenFiles::unreadableBrainstormFileIsReported()
{
    brainstormOnThreatsPage(true);
    // No at the save prompt lets the open go on to the dialog.
    env->messages.answer({MsgResult::No});
    // A folder that is not plain counts as a file and cannot be read as one.
    const QString chosen = env->scratch(QStringLiteral("locked.bsm"));
    QVERIFY(QDir().mkpath(chosen));
    // Makes the folder read and execute only; the last line of the test sets 0755 again.
    QVERIFY(::chmod(QFile::encodeName(chosen).constData(), 0555) == 0);
    env->fileDialog.choose(chosen);

    press("BOpen");

    QCOMPARE(env->messages.texts(), (QStringList{saveBrainstormQuestion, "[75] Path/File access error"}));
    QCOMPARE(env->messages.shown[1].style, 0x10);
    QCOMPARE(env->messages.shown[1].title, QStringLiteral("Quennel"));
    // The file is read before the stage is cleared: the session on screen stays.
    verifyBrainstormUntouched();
    QVERIFY(f->brainstormChanged);
    // The path is remembered even though reading it failed.
    QCOMPARE(f->lastBrainstormPath, chosen);
    ::chmod(QFile::encodeName(chosen).constData(), 0755);
}

void TestOpenFiles::strayLinesOfABrainstormFileAreIgnored()
{
    brainstormOnThreatsPage(false);
    const QString chosen = env->scratch(QStringLiteral("odd.bsm"));
    // Mixes lines outside any block, a STEP block, the unknown module XYZ, a WEAKNESS tag inside
    // an open STRENGTH block, a padded "  Cash  ", a closing THREATS tag without an opening one,
    // and an unclosed OPPORTUNITY block. The expected result: trimmed "Cash" lands in strengths,
    // "Exports" in opportunities, and weaknesses stay empty.
    test::writeFile(chosen, "stray line\r\n<STEP>\r\nTH\r\n</STEP>\r\n<MODULE>\r\nXYZ\r\n</MODULE>\r\n"
                            "<STRENGTH>\r\n<WEAKNESS>\r\n  Cash  \r\n</THREATS>\r\nafter the block\r\n"
                            "<OPPORTUNITY>\r\nExports\r\n");
    env->fileDialog.choose(chosen);
    press("BOpen");
    QVERIFY(env->messages.shown.empty());
    // An opened file starts on the first page, whatever page it names.
    QVERIFY(!shown(QStringLiteral("fraThreats")));
    // The unknown module XYZ leaves the module code empty.
    QCOMPARE(f->moduleCode(), QString());
    QCOMPARE(test::textsOf(f->lists.lvBStrength), QStringList{"Cash"});
    QCOMPARE(test::textsOf(f->lists.lvBOpportunity), QStringList{"Exports"});
    QCOMPARE(f->lists.lvBWeakness.count(), 0);
    QVERIFY(!f->brainstormChanged);
}

QString TestOpenFiles::scratchCopy(const QString &fixture, const QString &name) const
{
    // QFINDTESTDATA returns an empty string when it cannot find the fixture. In that case, or when
    // the copy fails, this only warns and still returns the path, so the calling test fails on its
    // own checks.
    const QString source = QFINDTESTDATA(QStringLiteral("fixtures/") + fixture);
    const QString copy = env->scratch(name);
    if (source.isEmpty() || !QFile::copy(source, copy))
        qWarning("fixture %s not found", qPrintable(fixture));
    return copy;
}

// The name box takes 255 characters from the user; a longer name that a file holds is the file's.
void TestOpenFiles::longNameIsKeptWholeAndSaved()
{
    // "Regional planning group " has 24 characters, so 13 copies make 312. left(299) cuts that to
    // 299, and "!" brings it to 300, 45 over the 255 the box accepts from typing.
    const QString name = QStringLiteral("Regional planning group ").repeated(13).left(299) + QStringLiteral("!");
    test::writeFile(programFile(QStringLiteral("mpquestions.txt")), test::questionFile(1, 1, 1, 1));
    const QString chosen = env->scratch(QStringLiteral("long.bsm"));
    test::writeFile(chosen, "<NAME>\r\n" + name.toLatin1() + "\r\n</NAME>\r\n<MODULE>\r\nMP\r\n</MODULE>\r\n"
                            "<STRENGTH>\r\nLoyal customers\r\n</STRENGTH>\r\n");
    press("Brainstorm");
    env->fileDialog.choose(chosen);
    press("BOpen");
    QCOMPARE(nameBox()->text(), name);

    // Typing adds nothing to it; shortened, it can be typed back to its own length only.
    nameBox()->setFocus();
    QTest::keyClick(nameBox(), Qt::Key_End);
    // At 300 characters the box accepts no typed "xy".
    QTest::keyClicks(nameBox(), QStringLiteral("xy"));
    QCOMPARE(nameBox()->text(), name);
    // Backspace leaves 299 characters. Of the "xy" typed next, only "x" fits, which brings the
    // name back to 300.
    QTest::keyClick(nameBox(), Qt::Key_Backspace);
    QTest::keyClicks(nameBox(), QStringLiteral("xy"));
    QCOMPARE(nameBox()->text(), name.chopped(1) + QStringLiteral("x"));
    // Replacing the "x" with "!" restores the original 300-character name before saving.
    QTest::keyClick(nameBox(), Qt::Key_Backspace);
    QTest::keyClicks(nameBox(), QStringLiteral("!"));

    const QString saved = env->scratch(QStringLiteral("saved.bsm"));
    env->fileDialog.choose(saved);
    // Presses Next until the caption reads "Save...", at most ten times so a wrong page cannot
    // loop forever. The press after the loop saves to the queued saved.bsm.
    for (int n = 0; n < 10 && f->button(QStringLiteral("BNext"))->caption() != QStringLiteral("Save..."); ++n)
        press("BNext");
    press("BNext");
    QCOMPARE(env->messages.texts(), QStringList{"Your brainstorming session completed."});
    // The saved file keeps all 300 characters of the name.
    QVERIFY(test::readFile(saved).startsWith("<NAME>\r\n" + name.toLatin1() + "\r\n</NAME>\r\n"));

    // A new session's name is typed again, within the limit.
    press("Brainstorm");
    QCOMPARE(nameBox()->text(), QString());
    QTest::keyClicks(nameBox(), name);
    // Typed into a new session, only the first 255 characters are kept.
    QCOMPARE(nameBox()->text(), name.left(255));
}

// Each fixture holds the same session in another encoding, line-end form or number of byte order
// marks, and every row expects the same decoded content.
void TestOpenFiles::brainstormFileInAnotherFormOpens_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("UTF-16, little-endian mark") << QStringLiteral("encodings/session-utf-16le.bsm");
    QTest::newRow("UTF-16, big-endian mark") << QStringLiteral("encodings/session-utf-16be.bsm");
    QTest::newRow("CR CR LF line ends") << QStringLiteral("encodings/session-cr-cr-lf.bsm");
    QTest::newRow("UTF-16 after a second mark") << QStringLiteral("byte_order_mark/session-utf-16-two-marks.bsm");
    QTest::newRow("UTF-8 after two marks") << QStringLiteral("byte_order_mark/session-utf-8-two-marks.bsm");
}

void TestOpenFiles::brainstormFileInAnotherFormOpens()
{
    QFETCH(QString, fixture);
    test::writeFile(programFile(QStringLiteral("mpquestions.txt")), test::questionFile(1, 1, 1, 1));
    brainstormOnThreatsPage(false);
    env->fileDialog.choose(scratchCopy(fixture, QStringLiteral("jose.bsm")));

    press("BOpen");

    QVERIFY(env->messages.shown.empty());
    // The non-ASCII characters here and below show that the bytes were decoded with the right
    // encoding.
    QCOMPARE(nameBox()->text(), QString::fromUtf8("José Lind"));
    QCOMPARE(f->moduleCode(), QStringLiteral("MP"));
    QCOMPARE(test::textsOf(f->lists.lvBStrength), (QStringList{"Loyal customers", QString::fromUtf8("Office in 東京")}));
    QCOMPARE(f->lists.lvBWeakness.count(), 0);
    QCOMPARE(test::textsOf(f->lists.lvBOpportunity), QStringList{QString::fromUtf8("Café chain – 5 €")});
    QCOMPARE(test::textsOf(f->lists.lvBThreat), QStringList{"New rivals"});
}

// Files that hold no brainstorm blocks. The last row shows that UTF-16 without a byte order mark
// is not recognised as a session.
void TestOpenFiles::fileWithoutBrainstormBlocksIsRefused_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("a picture") << QStringLiteral("not_a_session/picture.png");
    QTest::newRow("a text file") << QStringLiteral("not_a_session/notes.txt");
    QTest::newRow("UTF-16 without a mark") << QStringLiteral("not_a_session/session-utf-16le-without-mark.bsm");
}

void TestOpenFiles::fileWithoutBrainstormBlocksIsRefused()
{
    QFETCH(QString, fixture);
    brainstormOnThreatsPage(true);
    env->messages.answer({MsgResult::No});
    // Copied under a .bsm name, so the extension does not tell the code under test what the file
    // holds.
    const QString chosen = scratchCopy(fixture, QStringLiteral("renamed.bsm"));
    env->fileDialog.choose(chosen);

    press("BOpen");

    // The message shows the path with native separators.
    QCOMPARE(env->messages.texts(),
             (QStringList{saveBrainstormQuestion, "Could not open \"" + QDir::toNativeSeparators(chosen)
                                                      + "\".\nIt holds no brainstorm session."}));
    QCOMPARE(env->messages.shown[1].style, int(MsgStyle::Critical));
    QCOMPARE(env->messages.shown[1].title, QStringLiteral("Quennel"));
    // The session on screen stays as it was, unsaved changes and history included.
    verifyBrainstormUntouched();
    QVERIFY(f->brainstormChanged);
    QVERIFY(!f->history.undoHistory[0].isEmpty());
}

void TestOpenFiles::mergedAnalysis()
{
    // Opens the Analyze stage on its file-list page.
    press("Analyze");
    const QString member = env->scratch(QStringLiteral("anna.bsm"));
    test::writeFile(member, "<NAME>\r\nAnna\r\n</NAME>\r\n<STRENGTH>\r\nMerged strength\r\n</STRENGTH>\r\n"
                            "<THREATS>\r\nMerged threat\r\n</THREATS>\r\n");
    // Adds the member file to lstFiles directly. The following ANext merges it and shows the
    // summary page.
    f->control<QListWidget>(QStringLiteral("lstFiles"))->addItem(member);
    press("ANext");
    QCOMPARE(shownAnalyzePages(), QStringList{"fraASSummary"});
    // The typed strength is added through ASAdd, so analyzeChanged is raised by the command rather
    // than set by the test.
    f->control<QLineEdit>(QStringLiteral("txtAStrength"))->setText(QStringLiteral("Typed strength"));
    press("ASAdd");
    QVERIFY(f->analyzeChanged);
    // Clears messages from the setup, so tests see only those of the open.
    env->messages.clear();
}

QStringList TestOpenFiles::shownAnalyzePages() const
{
    QStringList pages;
    for (const QString &page : analyzePages)
        if (shown(page))
            pages.append(page);
    return pages;
}

void TestOpenFiles::analyzeFileReplacesTheAnalysis()
{
    // The brainstorm session is not asked about.
    brainstormOnThreatsPage(false);
    press("Analyze");
    // Made dirty after pressing Analyze. It is still true afterwards, which shows that an analyze
    // open leaves the brainstorm flag alone.
    f->brainstormChanged = true;
    env->messages.clear();
    const QString listed = env->scratch(QStringLiteral("listed.bsm"));
    // A listed file that must survive the open: lstFiles still holds one entry afterwards.
    f->control<QListWidget>(QStringLiteral("lstFiles"))->addItem(listed);
    // An earlier threat that the open must clear: lvAThreat is empty afterwards.
    f->lists.lvAThreat.add(f->keys.getNextKey(QStringLiteral("T")), QStringLiteral("Earlier threat"), ThreatIcon);
    f->lastAnalyzePath = env->scratch(QStringLiteral("earlier.aze"));
    // A leftover FileName that must not pre-fill the dialog, whose file name is expected to be
    // empty.
    f->cd.FileName = QStringLiteral("left over");
    const QString chosen = env->scratch(QStringLiteral("team.aze"));
    test::writeFile(chosen, savedAnalysis);
    env->fileDialog.choose(chosen);

    press("OAFile");

    QVERIFY(env->messages.shown.empty());
    QCOMPARE(env->fileDialog.requests.size(), size_t(1));
    const auto &request = env->fileDialog.requests.front();
    QVERIFY(!request.save);
    QCOMPARE(request.request.filter, QStringLiteral("All Analyze Files (*.aze)|*.aze"));
    QCOMPARE(request.request.initialDir, env->scratch(QStringLiteral("earlier.aze")));
    QCOMPARE(request.request.fileName, QString());
    QCOMPARE(f->lastAnalyzePath, chosen);
    QCOMPARE(env->settings->getSetting(QStringLiteral("LastSavedPathAZE")), chosen);

    QCOMPARE(shownAnalyzePages(), QStringList{"fraASSummary"});
    // Opened from the file list, Back waits for the first Next.
    QVERIFY(!shown(QStringLiteral("picABack")));
    QVERIFY(shown(QStringLiteral("cmdUndo")));
    QCOMPARE(test::keysOf(f->lists.lvAStrength), (QStringList{"S1", "S7", "S3"}));
    // Sub-items come from the middle field of each line, and are empty where the file has nothing
    // between the two markers.
    QCOMPARE(test::subItemsOf(f->lists.lvAStrength), (QStringList{"[Anna]: ", "", "[Bo]: "}));
    QCOMPARE(test::keysOf(f->lists.lvWeaknessTh), QStringList{"W2"});
    // lvOpportunity receives the opportunity mapping rows, the combined key O1-S7 included.
    QCOMPARE(test::keysOf(f->lists.lvOpportunity), (QStringList{"O1", "O1-S7"}));
    QCOMPARE(f->lists.lvAThreat.count(), 0);
    QCOMPARE(f->moduleCode(), QStringLiteral("HRP"));
    QVERIFY(!f->analyzeChanged);
    QVERIFY(f->brainstormChanged);
    QCOMPARE(f->control<QListWidget>(QStringLiteral("lstFiles"))->count(), 1);
    // Opening an analysis plays no .swf media.
    QVERIFY(env->players.played().filter(QStringLiteral(".swf")).isEmpty());

    f->control<QLineEdit>(QStringLiteral("txtAStrength"))->setText(QStringLiteral("New strength"));
    press("ASAdd");
    // The keys read are S1, S7 and S3, so the row added next gets S8, one past the highest key
    // read, not S4.
    QCOMPARE(f->lists.lvAStrength.key(4), QStringLiteral("S8"));
}

void TestOpenFiles::analyzeFileOpenedOnAMappingPageLeavesOnlyTheFirstPage()
{
    mergedAnalysis();
    // Five Next presses move from the summary page to the last page, fraAnalyzeThreat, where undo
    // is hidden.
    for (int page = 0; page < 5; ++page)
        press("ANext");
    QCOMPARE(shownAnalyzePages(), QStringList{"fraAnalyzeThreat"});
    QVERIFY(!shown(QStringLiteral("cmdUndo")));
    const QString chosen = env->scratch(QStringLiteral("team.aze"));
    test::writeFile(chosen, savedAnalysis);
    // No at the save prompt lets the open go on to the dialog.
    env->messages.answer({MsgResult::No});
    env->fileDialog.choose(chosen);

    press("OAFile");

    QCOMPARE(shownAnalyzePages(), QStringList{"fraASSummary"});
    QVERIFY(shown(QStringLiteral("cmdUndo")));
    QVERIFY(shown(QStringLiteral("cmdRedo")));
    // Opened from a mapping page, Back is shown at once, unlike the open from the file list in
    // analyzeFileReplacesTheAnalysis.
    QVERIFY(shown(QStringLiteral("picABack")));
    press("ANext");
    QCOMPARE(shownAnalyzePages(), QStringList{"fraAWeakness"});
}

void TestOpenFiles::analyzeOpenStopsAtCancel_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("changedAfter");
    // Cancel stops at the prompt, No goes straight to the open dialog, and Yes saves through a
    // save dialog before the open dialog.
    QTest::newRow("Cancel at the prompt") << MsgResult::Cancel << true;
    QTest::newRow("No, then Cancel in the dialog") << MsgResult::No << true;
    QTest::newRow("Yes (saved), then Cancel in the dialog") << MsgResult::Yes << false;
}

void TestOpenFiles::analyzeOpenStopsAtCancel()
{
    QFETCH(MsgResult, answer);
    QFETCH(bool, changedAfter);
    mergedAnalysis();
    // Written so the test can check afterwards that analyze.tmp exists exactly when the analysis
    // stays unsaved.
    test::writeFile(programFile(QStringLiteral("analyze.tmp")), "autosaved");
    f->lastAnalyzePath = env->scratch(QStringLiteral("remembered.aze"));
    env->messages.answer({answer});
    const QString savedAs = env->scratch(QStringLiteral("saved.aze"));
    // Yes needs a file for its save dialog. Whatever the answer, the open dialog is then
    // cancelled.
    if (answer == MsgResult::Yes)
        env->fileDialog.choose(savedAs);
    env->fileDialog.cancel();

    press("OAFile");

    QCOMPARE(env->messages.texts().first(), saveAnalyzeQuestion);
    // Dialog counts per row: Cancel gives 0, No gives 1 (the open dialog), and Yes gives 2 (save,
    // then open).
    QCOMPARE(env->fileDialog.requests.size(), size_t(answer == MsgResult::Cancel ? 0 : answer == MsgResult::Yes ? 2 : 1));
    QCOMPARE(f->analyzeChanged, changedAfter);
    QCOMPARE(modMain::fileExists(programFile(QStringLiteral("analyze.tmp"))), changedAfter);
    QCOMPARE(modMain::fileExists(savedAs), answer == MsgResult::Yes);
    // Whatever the answer, the merged analysis stays on screen unchanged.
    QCOMPARE(test::textsOf(f->lists.lvAStrength), (QStringList{"Merged strength", "Typed strength"}));
    QCOMPARE(shownAnalyzePages(), QStringList{"fraASSummary"});
    QCOMPARE(f->lastAnalyzePath, answer == MsgResult::Yes ? savedAs : env->scratch(QStringLiteral("remembered.aze")));
}

void TestOpenFiles::missingAnalyzeFileGivesAnEmptyFirstPage()
{
    press("Analyze");
    // A path that doesn't exist. Opening it gives an empty summary page without any message and
    // remembers the path.
    const QString typed = env->scratch(QStringLiteral("never saved.aze"));
    env->fileDialog.choose(typed);
    press("OAFile");
    QVERIFY(env->messages.shown.empty());
    QCOMPARE(f->lastAnalyzePath, typed);
    QCOMPARE(shownAnalyzePages(), QStringList{"fraASSummary"});
    QCOMPARE(f->lists.lvAStrength.count(), 0);
    QVERIFY(!f->analyzeChanged);
}

void TestOpenFiles::analyzeFileWithARepeatedKeyIsReported()
{
    press("Analyze");
    // Dirty, so the prompt appears; the No queued next lets the open go on.
    f->analyzeChanged = true;
    env->messages.answer({MsgResult::No});
    const QString chosen = env->scratch(QStringLiteral("broken.aze"));
    // S1 appears twice. The second one raises the error, so the S2 line is never read.
    test::writeFile(chosen, "<STRENGTH>\r\nS1<!-Vorx-!><!-Vorx-!>First\r\nS1<!-Vorx-!><!-Vorx-!>Again\r\n"
                            "S2<!-Vorx-!><!-Vorx-!>Never read\r\n</STRENGTH>\r\n");
    env->fileDialog.choose(chosen);

    press("OAFile");

    QCOMPARE(env->messages.texts(), (QStringList{saveAnalyzeQuestion, "[35602] Key is not unique in collection"}));
    QCOMPARE(env->messages.shown[1].style, 0x10);
    QCOMPARE(env->messages.shown[1].title, QStringLiteral("Quennel"));
    // The read stops at the repeated key; the file-list page stays and the changes count as before.
    QCOMPARE(test::textsOf(f->lists.lvAStrength), QStringList{"First"});
    QVERIFY(shownAnalyzePages().isEmpty());
    QVERIFY(f->analyzeChanged);
}

void TestOpenFiles::openedListsStartAtTheirFirstRow_data()
{
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("content");
    QByteArray brainstorm = "<NAME>\r\nBo\r\n</NAME>\r\n<MODULE>\r\nGBS\r\n</MODULE>\r\n<STRENGTH>\r\n";
    QByteArray analysis = "<MODULE>\r\nGBS\r\n</MODULE>\r\n<STRENGTH>\r\n";
    // Sixty statements with 80 'x' each make the list both taller and wider than its view, so it
    // can scroll both ways.
    for (int i = 1; i <= 60; ++i) {
        const QByteArray statement = "Strength " + QByteArray::number(i) + " runs on " + QByteArray(80, 'x');
        brainstorm += statement + "\r\n";
        // Analysis lines get keys S1 to S60, with an empty sub-item between the two markers.
        analysis += "S" + QByteArray::number(i) + "<!-Vorx-!><!-Vorx-!>" + statement + "\r\n";
    }
    QTest::newRow("Open Brainstorm File") << QByteArray("BOpen") << "lvBStrength" << QByteArray("team.bsm")
                                          << brainstorm + "</STRENGTH>\r\n";
    QTest::newRow("Open Analyze File") << QByteArray("OAFile") << "lvAStrength" << QByteArray("team.aze")
                                       << analysis + "</STRENGTH>\r\n";
}

void TestOpenFiles::openedListsStartAtTheirFirstRow()
{
    QFETCH(QByteArray, open);
    QFETCH(QString, list);
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, content);
    // Scrolling and indexAt need real geometry, so only this test shows the window and waits until
    // it is exposed.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    const QString chosen = env->scratch(QString::fromLatin1(fileName));
    test::writeFile(chosen, content);
    StatementListView *view = f->listView(list);
    // Opens the file and goes to the page of the list.
    const auto openAndShowTheList = [&] {
        env->fileDialog.choose(chosen);
        press(open.constData());
        // The brainstorm open lands on the name page, so one Next brings up the strengths list.
        // The analysis list is already visible after its open.
        if (open == "BOpen")
            press("BNext");
        // Lets pending layout events run before visibility and scroll positions are read.
        QCoreApplication::processEvents();
        return view->isVisible();
    };
    // A new session or the Analyze stage first, so the open does not start from an unrelated
    // state.
    press(open == "BOpen" ? "Brainstorm" : "Analyze");
    QVERIFY(openAndShowTheList());
    // Read to its end and its right edge.
    view->scrollToBottom();
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    // The top-left row is no longer row 0, which shows the list really scrolled down before the
    // second open.
    QVERIFY(view->indexAt(QPoint(2, 2)).row() > 0);
    QVERIFY(view->horizontalScrollBar()->value() > 0);

    // Opening the same file again must put both scroll positions back at the start.
    QVERIFY(openAndShowTheList());

    QVERIFY(env->messages.shown.empty());
    // The second open replaced the rows rather than appending to them: still 60.
    QCOMPARE(view->list().count(), 60);
    QCOMPARE(view->indexAt(QPoint(2, 2)).row(), 0);
    QCOMPARE(view->horizontalScrollBar()->value(), 0);
}

void TestOpenFiles::analyzeFileInAnotherFormOpens_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("UTF-16, little-endian mark") << QStringLiteral("encodings/analysis-utf-16le.aze");
    QTest::newRow("UTF-16, big-endian mark") << QStringLiteral("encodings/analysis-utf-16be.aze");
    QTest::newRow("CR CR LF line ends") << QStringLiteral("encodings/analysis-cr-cr-lf.aze");
    QTest::newRow("UTF-16 after a second mark") << QStringLiteral("byte_order_mark/analysis-utf-16-two-marks.aze");
    QTest::newRow("UTF-8 after two marks") << QStringLiteral("byte_order_mark/analysis-utf-8-two-marks.aze");
}

void TestOpenFiles::analyzeFileInAnotherFormOpens()
{
    QFETCH(QString, fixture);
    press("Analyze");
    // The same analysis in another encoding or line-end form, copied in under a fixed .aze name.
    env->fileDialog.choose(scratchCopy(fixture, QStringLiteral("team.aze")));

    press("OAFile");

    QVERIFY(env->messages.shown.empty());
    QCOMPARE(shownAnalyzePages(), QStringList{"fraASSummary"});
    QCOMPARE(f->moduleCode(), QStringLiteral("HRP"));
    QCOMPARE(test::keysOf(f->lists.lvAStrength), (QStringList{"S1", "S4"}));
    QCOMPARE(test::textsOf(f->lists.lvAStrength), (QStringList{QString::fromUtf8("Office in 東京"), "Cash"}));
    QCOMPARE(test::subItemsOf(f->lists.lvAStrength), (QStringList{QString::fromUtf8("[José]: "), ""}));
    // lvStrengthOp holds the same strength keys as lvAStrength, S1 and S4.
    QCOMPARE(test::keysOf(f->lists.lvStrengthOp), (QStringList{"S1", "S4"}));
    QCOMPARE(test::textsOf(f->lists.lvAWeakness), QStringList{"Slow delivery"});
    QCOMPARE(test::textsOf(f->lists.lvAOpportunity), QStringList{QString::fromUtf8("Café chain – 5 €")});
    // The opportunity mapping gives O1 and the combined key O1-S4.
    QCOMPARE(test::keysOf(f->lists.lvOpportunity), (QStringList{"O1", "O1-S4"}));
    QCOMPARE(f->lists.lvAThreat.count() + f->lists.lvThreat.count(), 0);
}

void TestOpenFiles::fileWithoutAnalyzeBlocksIsRefused_data()
{
    QTest::addColumn<QString>("fixture");
    // Neither file holds analysis blocks, so both must be refused with the same message.
    QTest::newRow("a picture") << QStringLiteral("not_a_session/picture.png");
    QTest::newRow("a text file") << QStringLiteral("not_a_session/notes.txt");
}

void TestOpenFiles::fileWithoutAnalyzeBlocksIsRefused()
{
    QFETCH(QString, fixture);
    mergedAnalysis();
    env->messages.answer({MsgResult::No});
    // Copied under an .aze name, so the extension does not tell the code under test what the file
    // holds.
    const QString chosen = scratchCopy(fixture, QStringLiteral("renamed.aze"));
    env->fileDialog.choose(chosen);

    press("OAFile");

    QCOMPARE(env->messages.texts(),
             (QStringList{saveAnalyzeQuestion,
                          "Could not open \"" + QDir::toNativeSeparators(chosen) + "\".\nIt holds no analysis."}));
    QCOMPARE(env->messages.shown[1].style, int(MsgStyle::Critical));
    QCOMPARE(env->messages.shown[1].title, QStringLiteral("Quennel"));
    // The analysis on screen stays as it was, still unsaved.
    QCOMPARE(test::textsOf(f->lists.lvAStrength), (QStringList{"Merged strength", "Typed strength"}));
    // The threat merged from anna.bsm in mergedAnalysis is still in lvThreat.
    QCOMPARE(test::textsOf(f->lists.lvThreat), QStringList{"Merged threat"});
    QCOMPARE(shownAnalyzePages(), QStringList{"fraASSummary"});
    QVERIFY(f->analyzeChanged);
    // The undo history of the analysis on screen is kept.
    QVERIFY(!f->history.undoHistory[0].isEmpty());
}

QTEST_MAIN(TestOpenFiles)
#include "test_open_files.moc"
