/*
 * Tests the autosave feature in two halves. Each call to TimerAutoSave_Timer writes the changed
 * stage on screen to brainstorm.tmp or analyze.tmp in the program folder. Constructing frmMain
 * reads those copies back and resumes the session on its saved page, or keeps it unsaved when it
 * cannot be shown. Every test starts with a fresh TestPlatform and fresh modMain globals. Any copy
 * or question file must be written before load() builds the form. Tests then check frames, lists,
 * flags, recorded messages and the files left behind.
 */
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/autosave.h"
#include "files/question_files.h"
#include "support/list_contents.h"
#include "support/test_platform.h"
#include "support/question_fixture.h"
#include "test_files_support.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>

using namespace quennel;
using quennel::test::questionFile;

namespace {

// Style value the failure warning must carry, compared as it stands against the recorded message.
constexpr int warningStyle = 0x10;
const QString warningText = QStringLiteral("Warning! Could not create autosave file. Auto Save feature is disabled.");
const QString recoveredWithoutQuestions = QStringLiteral(
    "A brainstorm session was recovered, but the questions of the %1 module are missing, so it cannot be shown. "
    "Its statements are kept until you save or discard them: you will be asked when you choose Brainstorm, "
    "Analyze or Quit.");

// An autosaved brainstorm session on the given page.
QByteArray brainstormCopy(const QByteArray &step, const QByteArray &module, const QByteArray &statements)
{
    // Each field sits between CRLF lines inside its own tag, and the statements are appended after
    // the module section. The name is always written as "Anna".
    return "<STEP>\r\n" + step + "\r\n</STEP>\r\n<NAME>\r\nAnna\r\n</NAME>\r\n<MODULE>\r\n" + module
           + "\r\n</MODULE>\r\n" + statements;
}

// Two strengths and one threat, with empty weakness and opportunity sections that are still
// present. After reading, the strengths get the keys S1 and S2.
const QByteArray someStatements = "<STRENGTH>\r\nLoyal customers\r\nStrong brand\r\n</STRENGTH>\r\n"
                                  "<WEAKNESS>\r\n</WEAKNESS>\r\n<OPPORTUNITY>\r\n</OPPORTUNITY>\r\n"
                                  "<THREATS>\r\nNew rivals\r\n</THREATS>\r\n";

// Step AO resumes on fraAnalyzeOpportunity. S4 is the highest strength key, so the next strength
// key after resuming is S5. The mapping puts O1-S4 directly after its opportunity O1.
const QByteArray someAnalysis = "<STEP>\r\nAO\r\n</STEP>\r\n<MODULE>\r\nSBD\r\n</MODULE>\r\n"
                                "<STRENGTH>\r\nS4<!-Vorx-!>[Anna]: <!-Vorx-!>Loyal customers\r\n</STRENGTH>\r\n"
                                "<WEAKNESS>\r\nW1<!-Vorx-!><!-Vorx-!>Slow delivery\r\n</WEAKNESS>\r\n"
                                "<OPPORTUNITY>\r\nO1<!-Vorx-!><!-Vorx-!>Exports\r\n</OPPORTUNITY>\r\n"
                                "<THREATS>\r\n</THREATS>\r\n"
                                "<OPPORTUNITYMAPPING>\r\nO1<!-Vorx-!><!-Vorx-!>Exports\r\n"
                                "O1-S4<!-Vorx-!>[Anna]: <!-Vorx-!>Loyal customers\r\n</OPPORTUNITYMAPPING>\r\n"
                                "<THREATMAPPING>\r\n</THREATMAPPING>\r\n";

// The bytes with the byte order marks that converting them again leaves at the start.
QByteArray withTwoMarks(const QByteArray &utf8, bool toUtf16)
{
    // UTF-8 case: the three-byte mark EF BB BF appears twice before the text.
    if (!toUtf16)
        return "\xEF\xBB\xBF\xEF\xBB\xBF" + utf8;
    // A U+FEFF character is prefixed as text, so the encoded output carries a second mark after
    // the FF FE one.
    const QString text = QChar(QChar::ByteOrderMark) + QString::fromUtf8(utf8);
    QByteArray bytes("\xFF\xFE");
    for (const QChar unit : text)
        bytes.append(char(unit.unicode() & 0xFF)).append(char(unit.unicode() >> 8));
    return bytes;
}

} // namespace

// QTest fixture covering both halves of autosave: when a tick writes a copy, and how loading a
// copy restores the Brainstorm or Analyze stage. init and cleanup run around every test slot. Each
// test builds its own frmMain through load(), so any files it prepares must be in place before
// that call.
class TestAutosave : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Each _data slot supplies rows to the slot of the same name that follows it. QTest runs that
    // slot once per row, between init and cleanup.
    void tickCopiesOnlyTheChangedStageOnScreen_data();
    void tickCopiesOnlyTheChangedStageOnScreen();
    void brainstormCopyHoldsThePageOnScreenAndFollowsChanges();
    void analysisCopyHoldsThePageOnScreen();
    void failedCopyWarnsOnceAndTicksGoOn();
    void failedWriteOverAnEarlierCopyWarns();
    void timerTicksEveryThirtySeconds();

    void brainstormResumesOnTheSavedPage();
    void singleQuestionPageResumesAtItsLastQuestion_data();
    void singleQuestionPageResumesAtItsLastQuestion();
    void brainstormWithoutUsableQuestionsIsKeptUnsaved_data();
    void brainstormWithoutUsableQuestionsIsKeptUnsaved();
    void brainstormWithoutModuleResumesWithoutQuestions();
    void brainstormCopyWithoutStatementsBlocksTheAnalysis_data();
    void brainstormCopyWithoutStatementsBlocksTheAnalysis();
    void bothCopiesResumeOnlyTheBrainstorm();
    void analysisResumesOnTheSavedPage();
    void copyConvertedWithASecondMarkResumesOnItsPage_data();
    void copyConvertedWithASecondMarkResumesOnItsPage();
    void analysisCopiedOnTheFileListResumesOnTheFirstPage();
    void resumedMappingFollowsTheRanking();
    void analysisWithoutStrengthsWeaknessesOrMappingIsNotResumed();

private:
    // Constructing the form is what reads any autosave copy. A test that loads twice resets the
    // old form first.
    void load() { f = std::make_unique<frmMain>(); }
    // Copies and question files both live in the test platform's program folder.
    QString programFile(const QString &name) const { return modMain::joinPath(env->programFolder(), name); }
    QString brainstormTmp() const { return programFile(QStringLiteral("brainstorm.tmp")); }
    QString analyzeTmp() const { return programFile(QStringLiteral("analyze.tmp")); }
    // isHidden looks only at the control's own flag, so the answer does not depend on whether its
    // parent window is on screen.
    bool shown(const char *name) const { return !f->control(QString::fromLatin1(name))->isHidden(); }
    QString label(const char *name) const { return f->control<QLabel>(QString::fromLatin1(name))->text(); }
    // Sends both halves of a click in order, as a real press would.
    void press(const char *code)
    {
        f->button(QString::fromLatin1(code))->mouseDown();
        f->button(QString::fromLatin1(code))->mouseUp();
    }
    // A changed Brainstorm stage on screen, on the opportunities page.
    void brainstormOnScreen();
    // Checks that no stage, no undo or redo button, no changed flag and no message came out of
    // loading.
    void verifyNothingResumed();

    // Created in init and destroyed last in cleanup, after the form built on it.
    std::unique_ptr<test::TestPlatform> env;
    // Null until load() runs.
    std::unique_ptr<frmMain> f;
};

void TestAutosave::init()
{
    // A new platform per test gives empty folders and a clean record of messages, dialogs and
    // sounds.
    env = std::make_unique<test::TestPlatform>();
    // The title is the one expected on the autosave warning box.
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
    modMain::dataFolder = env->documentsFolder();
    // Emptied so that question text from an earlier test cannot carry over.
    modMain::moduleQuestions = {};
}

void TestAutosave::cleanup()
{
    // The form and any overview window are destroyed before the platform they were created under.
    // delete on a null existing() does nothing.
    f.reset();
    delete frmOverview::existing();
    env.reset();
}

void TestAutosave::brainstormOnScreen()
{
    // Showing the Opportunity page makes the copy's step OP.
    f->control(QStringLiteral("fraBrainstorm"))->show();
    f->control(QStringLiteral("fraOpportunity"))->show();
    // The leading space is kept in the copy's NAME section.
    f->control<QLineEdit>(QStringLiteral("txtName"))->setText(QStringLiteral(" Anna"));
    // Selecting optMP makes the module MP.
    f->control<QRadioButton>(QStringLiteral("optMP"))->setChecked(true);
    // The '<' here comes out as "&lt;" in the copy, while '>' stays as it is.
    f->lists.lvBStrength.add(f->keys.getNextKey(QStringLiteral("S")), QStringLiteral("Loyal <key> customers"),
                             StrengthIcon);
    f->lists.lvBOpportunity.add(f->keys.getNextKey(QStringLiteral("O")), QStringLiteral("Exports"), OpportunityIcon);
    // Without this flag a tick writes nothing.
    f->brainstormChanged = true;
}

void TestAutosave::tickCopiesOnlyTheChangedStageOnScreen_data()
{
    QTest::addColumn<bool>("brainstormChanged");
    QTest::addColumn<bool>("analyzeChanged");
    QTest::addColumn<bool>("brainstormShown");
    QTest::addColumn<bool>("analyzeShown");
    QTest::addColumn<QString>("written");
    // Both stages changed, but only the Brainstorm stage is on screen, so only its copy is
    // written.
    QTest::newRow("both changed, Brainstorm on screen") << true << true << true << false << "brainstorm.tmp";
    // The changed brainstorm session out of sight keeps the analysis from being copied.
    QTest::newRow("both changed, Analyze on screen") << true << true << false << true << "";
    // The analysis is copied only while its own stage is visible and nothing is pending in
    // Brainstorm.
    QTest::newRow("analysis changed on screen") << false << true << false << true << "analyze.tmp";
    // The analysis changed, but only Brainstorm is visible, and Brainstorm has no change, so
    // nothing is written.
    QTest::newRow("analysis changed out of sight") << false << true << true << false << "";
    // A change with neither stage visible writes nothing.
    QTest::newRow("brainstorm changed, no stage on screen") << true << false << false << false << "";
    // Both stages are visible but neither changed, so no file is written.
    QTest::newRow("nothing changed") << false << false << true << true << "";
}

void TestAutosave::tickCopiesOnlyTheChangedStageOnScreen()
{
    QFETCH(bool, brainstormChanged);
    QFETCH(bool, analyzeChanged);
    QFETCH(bool, brainstormShown);
    QFETCH(bool, analyzeShown);
    QFETCH(QString, written);
    load();
    f->control(QStringLiteral("fraBrainstorm"))->setVisible(brainstormShown);
    f->control(QStringLiteral("fraAnalyze"))->setVisible(analyzeShown);
    f->brainstormChanged = brainstormChanged;
    f->analyzeChanged = analyzeChanged;

    // One tick, called directly rather than waited for.
    TimerAutoSave_Timer(*f);

    // Lists every .tmp file, so an unexpected second copy would fail the comparison.
    QStringList files = QDir(env->programFolder()).entryList({QStringLiteral("*.tmp")}, QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    QVERIFY(env->messages.shown.empty());
    // The flags stay: the next tick copies the stage again.
    QCOMPARE(f->brainstormChanged, brainstormChanged);
    QCOMPARE(f->analyzeChanged, analyzeChanged);
}

void TestAutosave::brainstormCopyHoldsThePageOnScreenAndFollowsChanges()
{
    load();
    brainstormOnScreen();
    // The step comes from the visible page and the module from the checked option. All four
    // sections are written in strength, weakness, opportunity, threat order, including empty ones.
    TimerAutoSave_Timer(*f);
    QCOMPARE(test::readFile(brainstormTmp()),
             QByteArray("<STEP>\r\nOP\r\n</STEP>\r\n<NAME>\r\n Anna\r\n</NAME>\r\n<MODULE>\r\nMP\r\n</MODULE>\r\n"
                        "<STRENGTH>\r\nLoyal &lt;key> customers\r\n</STRENGTH>\r\n<WEAKNESS>\r\n</WEAKNESS>\r\n"
                        "<OPPORTUNITY>\r\nExports\r\n</OPPORTUNITY>\r\n<THREATS>\r\n</THREATS>\r\n"));

    // Adding a threat and moving to the Threats page shows that each tick rewrites the copy: the
    // step becomes TH and the new threat appears.
    f->lists.lvBThreat.add(f->keys.getNextKey(QStringLiteral("T")), QStringLiteral("New rivals"), ThreatIcon);
    f->control(QStringLiteral("fraOpportunity"))->hide();
    f->control(QStringLiteral("fraThreats"))->show();
    TimerAutoSave_Timer(*f);
    const QByteArray again = test::readFile(brainstormTmp());
    QVERIFY(again.startsWith("<STEP>\r\nTH\r\n</STEP>\r\n"));
    QVERIFY(again.contains("<THREATS>\r\nNew rivals\r\n</THREATS>\r\n"));
    QVERIFY(env->messages.shown.empty());
}

void TestAutosave::analysisCopyHoldsThePageOnScreen()
{
    load();
    f->control(QStringLiteral("fraAnalyze"))->show();
    // The threat page makes the step AT.
    f->control(QStringLiteral("fraAnalyzeThreat"))->show();
    f->lists.lvAStrength.add(QStringLiteral("S2"), QStringLiteral("Loyal customers"), StrengthIcon);
    // The sub-item lands between the key and the text in the copy, with the separator on each
    // side.
    f->lists.lvAStrength.setSubItem(1, QStringLiteral("[Anna]: "));
    // Items in lvThreat are written under THREATMAPPING, not THREATS.
    f->lists.lvThreat.add(QStringLiteral("T1"), QStringLiteral("New rivals"), ThreatIcon);
    f->analyzeChanged = true;
    TimerAutoSave_Timer(*f);
    const QByteArray copy = test::readFile(analyzeTmp());
    // No module option was chosen, so the MODULE section is empty.
    QVERIFY(copy.startsWith("<STEP>\r\nAT\r\n</STEP>\r\n<MODULE>\r\n\r\n</MODULE>\r\n"));
    QVERIFY(copy.contains("<STRENGTH>\r\nS2<!-Vorx-!>[Anna]: <!-Vorx-!>Loyal customers\r\n</STRENGTH>"));
    QVERIFY(copy.contains("<THREATMAPPING>\r\nT1<!-Vorx-!><!-Vorx-!>New rivals\r\n</THREATMAPPING>"));
}

void TestAutosave::failedCopyWarnsOnceAndTicksGoOn()
{
    load();
    brainstormOnScreen();
    // A folder in the copy's place: the file cannot be created.
    QVERIFY(QDir().mkpath(brainstormTmp()));
    // The first failure shows one warning, titled with appTitle, and sets autoSaveWarningShown.
    TimerAutoSave_Timer(*f);
    QCOMPARE(env->messages.shown.size(), size_t(1));
    QCOMPARE(env->messages.shown[0].text, warningText);
    QCOMPARE(env->messages.shown[0].style, warningStyle);
    QCOMPARE(env->messages.shown[0].title, QStringLiteral("Quennel"));
    QVERIFY(f->autoSaveWarningShown);

    // The set flag suppresses a second warning while writing still fails.
    TimerAutoSave_Timer(*f);
    QCOMPARE(env->messages.shown.size(), size_t(1));

    // Once the folder is gone the next tick writes the copy, still without a new message.
    QVERIFY(QDir().rmdir(brainstormTmp()));
    TimerAutoSave_Timer(*f);
    QVERIFY(modMain::fileExists(brainstormTmp()));
    QCOMPARE(env->messages.shown.size(), size_t(1));
}

void TestAutosave::failedWriteOverAnEarlierCopyWarns()
{
    load();
    brainstormOnScreen();
    // The first copy succeeds and is kept for comparison after the failed rewrite.
    TimerAutoSave_Timer(*f);
    const QByteArray earlier = test::readFile(brainstormTmp());
    f->lists.lvBWeakness.add(f->keys.getNextKey(QStringLiteral("W")), QStringLiteral("Slow delivery"), WeaknessIcon);
    {
        // Scoped so that the size limit applies only to the one tick inside the braces.
        const test::FileSizeLimit fullDisk(16);
        TimerAutoSave_Timer(*f);
    }
    // The earlier copy no longer holds the session: its presence must not hide the failure.
    QCOMPARE(test::readFile(brainstormTmp()), earlier);
    QCOMPARE(env->messages.texts(), QStringList{warningText});
}

void TestAutosave::timerTicksEveryThirtySeconds()
{
    load();
    // Thirty seconds, and the timer is already running after construction.
    QCOMPARE(f->TimerAutoSave.interval(), 30000);
    QVERIFY(f->TimerAutoSave.isActive());
    brainstormOnScreen();
    // Shortening the interval proves the real timer triggers the tick. QTRY_VERIFY spins the event
    // loop until the file appears or its default timeout passes.
    f->TimerAutoSave.setInterval(1);
    QTRY_VERIFY(modMain::fileExists(brainstormTmp()));
}

void TestAutosave::brainstormResumesOnTheSavedPage()
{
    // The question file is named after the module code in the copy. Going by the rows in this
    // test, four numbers give the question counts per quadrant, with three for threats here.
    test::writeFile(programFile(QStringLiteral("gbsquestions.txt")), questionFile(3, 2, 1, 3));
    // Step TH should resume on the Threats page.
    test::writeFile(brainstormTmp(), brainstormCopy("TH", "GBS", someStatements));
    load();

    QVERIFY(shown("fraBrainstorm"));
    QVERIFY(shown("fraThreats"));
    for (const char *page : {"fraStrength", "fraWeakness", "fraOpportunity", "fraAnalyze"})
        QVERIFY2(!shown(page), page);
    QCOMPARE(f->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("Anna"));
    QVERIFY(f->control<QRadioButton>(QStringLiteral("optGBS"))->isChecked());
    // Keys are handed out afresh while reading, in file order.
    QCOMPARE(test::keysOf(f->lists.lvBStrength), (QStringList{"S1", "S2"}));
    QCOMPARE(test::textsOf(f->lists.lvBThreat), QStringList{"New rivals"});
    // Every page starts again at its first question.
    QCOMPARE(label("lblSQuestion"), QStringLiteral(" S1?"));
    QCOMPARE(label("lblWQuestion"), QStringLiteral(" W1?"));
    QCOMPARE(label("lblOQuestion"), QStringLiteral(" O1?"));
    QCOMPARE(label("lblTQuestion"), QStringLiteral(" T1?"));
    QCOMPARE(f->questionNumber, qint16(1));
    QVERIFY(!f->lastQuestionShown);
    QCOMPARE(f->button(QStringLiteral("BNext"))->caption(), QStringLiteral("Next>>"));
    QVERIFY(shown("cmdUndo"));
    QVERIFY(shown("cmdRedo"));
    QVERIFY(shown("picBBack"));
    // The resumed session counts as unsaved, so later ticks and the save prompts treat it as
    // changed.
    QVERIFY(f->brainstormChanged);
    QVERIFY(!f->analyzeChanged);
    QVERIFY(env->messages.shown.empty());
    // Resuming plays no sound.
    QVERIFY(env->players.played().isEmpty());
    // The copy stays until the session is saved or let go.
    QVERIFY(modMain::fileExists(brainstormTmp()));

    // Threats has three questions, so Next moves from T1 to T2 and the counter rises to 2.
    press("BNext");
    QCOMPARE(label("lblTQuestion"), QStringLiteral(" T2?"));
    QCOMPARE(f->questionNumber, qint16(2));
}

void TestAutosave::singleQuestionPageResumesAtItsLastQuestion_data()
{
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<QString>("nextPage");
    QTest::addColumn<bool>("saveOffered");
    // The strengths quadrant has one question, so it resumes on its last one. Next then simply
    // moves on to weaknesses.
    QTest::newRow("strengths") << QByteArray("ST") << "fraWeakness" << false;
    // On the single-question Threats page, the last page, Next turns into Save... and opens the
    // save dialog.
    QTest::newRow("threats") << QByteArray("TH") << "fraThreats" << true;
}

void TestAutosave::singleQuestionPageResumesAtItsLastQuestion()
{
    QFETCH(QByteArray, step);
    QFETCH(QString, nextPage);
    QFETCH(bool, saveOffered);
    test::writeFile(programFile(QStringLiteral("psdquestions.txt")), questionFile(1, 2, 2, 1));
    test::writeFile(brainstormTmp(), brainstormCopy(step, "PSD", someStatements));
    load();

    QVERIFY(f->lastQuestionShown);
    QCOMPARE(f->button(QStringLiteral("BNext"))->caption(),
             saveOffered ? QStringLiteral("Save...") : QStringLiteral("Next>>"));
    // The dialog is set to cancel before the press, so no file gets chosen and the page stays.
    env->fileDialog.cancel();
    press("BNext");
    QVERIFY(shown(nextPage.toLatin1().constData()));
    QCOMPARE(env->fileDialog.requests.size(), size_t(saveOffered ? 1 : 0));
    if (saveOffered)
        QVERIFY(env->fileDialog.requests.front().save);
}

void TestAutosave::brainstormWithoutUsableQuestionsIsKeptUnsaved_data()
{
    QTest::addColumn<QByteArray>("questions");
    // An empty value means no question file is written at all.
    QTest::newRow("question file missing") << QByteArray();
    // The last quadrant has no questions.
    QTest::newRow("a quadrant without questions") << questionFile(2, 2, 2, 0);
    // The line comes before any question, so the file has no usable question.
    QTest::newRow("text before the first question") << QByteArray("<STRENGTH>\r\nOrphan line\r\n");
}

void TestAutosave::brainstormWithoutUsableQuestionsIsKeptUnsaved()
{
    QFETCH(QByteArray, questions);
    if (!questions.isEmpty())
        test::writeFile(programFile(QStringLiteral("hrpquestions.txt")), questions);
    const QByteArray copy = brainstormCopy("WE", "HRP", someStatements);
    test::writeFile(brainstormTmp(), copy);
    load();

    // Read and counted as unsaved, though it cannot be shown: the user hears of it at once.
    QCOMPARE(test::textsOf(f->lists.lvBStrength), (QStringList{"Loyal customers", "Strong brand"}));
    QVERIFY(!shown("fraBrainstorm"));
    QVERIFY(!shown("cmdUndo"));
    QVERIFY(f->brainstormChanged);
    // The message names the module by its full title, here for the code HRP.
    QCOMPARE(env->messages.texts(), QStringList{recoveredWithoutQuestions.arg("Human Resources Planning")});
    // With no stage on screen the tick leaves the recovered copy exactly as read.
    TimerAutoSave_Timer(*f);
    QCOMPARE(test::readFile(brainstormTmp()), copy);

    // The copy stays until the user decides.
    env->messages.clear();
    // Cancel at the save prompt keeps both the copy and the changed flag.
    env->messages.answer({MsgResult::Cancel});
    press("Brainstorm");
    QCOMPARE(env->messages.texts(), QStringList{"Do you want to save changes in brainstorm session?"});
    QVERIFY(modMain::fileExists(brainstormTmp()));
    QVERIFY(f->brainstormChanged);

    // Answering No lets the session go: the copy is deleted and the flag cleared.
    env->messages.answer({MsgResult::No});
    press("Brainstorm");
    QVERIFY(!modMain::fileExists(brainstormTmp()));
    QVERIFY(!f->brainstormChanged);
}

void TestAutosave::brainstormWithoutModuleResumesWithoutQuestions()
{
    // An empty module still resumes on the saved page, just with empty question labels.
    test::writeFile(brainstormTmp(), brainstormCopy("OP", "", someStatements));
    load();
    QVERIFY(shown("fraBrainstorm"));
    QVERIFY(shown("fraOpportunity"));
    QVERIFY(f->brainstormChanged);
    QCOMPARE(f->moduleCode(), QString());
    QCOMPARE(label("lblOQuestion"), QString());
    QCOMPARE(f->questionNumber, qint16(1));
    QVERIFY(!f->lastQuestionShown);
}

void TestAutosave::brainstormCopyWithoutStatementsBlocksTheAnalysis_data()
{
    QTest::addColumn<bool>("readable");
    // A copy with the header but no statement sections.
    QTest::newRow("no statements") << true;
    QTest::newRow("unreadable") << false;
}

void TestAutosave::brainstormCopyWithoutStatementsBlocksTheAnalysis()
{
    QFETCH(bool, readable);
    test::writeFile(programFile(QStringLiteral("gbsquestions.txt")), questionFile(1, 1, 1, 1));
    if (readable) {
        // Step ST with module GBS, but nothing after the MODULE section.
        test::writeFile(brainstormTmp(), brainstormCopy("ST", "GBS", ""));
    } else {
        // A folder that is not plain counts as a file and cannot be read as one.
        QVERIFY(QDir().mkpath(brainstormTmp()));
        // Mode 0555 takes away write permission on the folder.
        QVERIFY(::chmod(QFile::encodeName(brainstormTmp()).constData(), 0555) == 0);
    }
    // An analysis copy sits beside it. The failed brainstorm copy must stop it from loading too.
    test::writeFile(analyzeTmp(), someAnalysis);
    load();

    verifyNothingResumed();
    QCOMPARE(f->lists.lvAStrength.count(), 0);
    // The analysis copy is left on disk for a later start.
    QVERIFY(modMain::fileExists(analyzeTmp()));
    if (!readable)
        ::chmod(QFile::encodeName(brainstormTmp()).constData(), 0755);
}

void TestAutosave::verifyNothingResumed()
{
    QVERIFY(!shown("fraBrainstorm"));
    QVERIFY(!shown("fraAnalyze"));
    QVERIFY(!shown("cmdUndo"));
    QVERIFY(!shown("cmdRedo"));
    QVERIFY(!f->brainstormChanged);
    QVERIFY(!f->analyzeChanged);
    QVERIFY(env->messages.shown.empty());
}

void TestAutosave::bothCopiesResumeOnlyTheBrainstorm()
{
    test::writeFile(programFile(QStringLiteral("sbdquestions.txt")), questionFile(2, 2, 2, 2));
    // An empty step, yet the Brainstorm stage is still shown.
    test::writeFile(brainstormTmp(), brainstormCopy("", "SBD", someStatements));
    // When both copies exist, only the brainstorm one is loaded. The analysis lists stay empty and
    // its file is kept.
    test::writeFile(analyzeTmp(), someAnalysis);
    load();

    QVERIFY(shown("fraBrainstorm"));
    QVERIFY(!shown("fraAnalyze"));
    QVERIFY(f->brainstormChanged);
    QVERIFY(!f->analyzeChanged);
    QCOMPARE(f->lists.lvAStrength.count(), 0);
    QCOMPARE(f->lists.lvOpportunity.count(), 0);
    QVERIFY(modMain::fileExists(analyzeTmp()));
}

void TestAutosave::analysisResumesOnTheSavedPage()
{
    test::writeFile(analyzeTmp(), someAnalysis);
    load();

    QVERIFY(shown("fraAnalyze"));
    // Step AO from someAnalysis selects the opportunity mapping page.
    QVERIFY(shown("fraAnalyzeOpportunity"));
    for (const char *page : {"fraBrainstorm", "fraASSummary", "fraAWeakness", "fraAOpportunity", "fraAThreats",
                             "fraAnalyzeThreat"})
        QVERIFY2(!shown(page), page);
    QVERIFY(f->analyzeChanged);
    QVERIFY(!f->brainstormChanged);
    QVERIFY(shown("cmdUndo"));
    QVERIFY(shown("cmdRedo"));
    // The page buttons keep their design state: Back is there even on a resumed first page.
    QVERIFY(shown("picABack"));
    // The strength with its author prefix is read into the mapping list for strengths.
    QCOMPARE(test::keysOf(f->lists.lvStrengthOp), QStringList{"S4"});
    // Opportunity O1 comes first, with its mapped strength O1-S4 after it.
    QCOMPARE(test::keysOf(f->lists.lvOpportunity), (QStringList{"O1", "O1-S4"}));
    QCOMPARE(f->moduleCode(), QStringLiteral("SBD"));
    // Statements added after the resume go on from the highest key read.
    QCOMPARE(f->keys.getNextKey(QStringLiteral("S")), QStringLiteral("S5"));
    QVERIFY(env->messages.shown.empty());
    QVERIFY(env->players.played().isEmpty());
}

void TestAutosave::copyConvertedWithASecondMarkResumesOnItsPage_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::addColumn<bool>("toUtf16");
    QTest::addColumn<QString>("page");
    QTest::newRow("brainstorm, UTF-16") << true << true << "fraThreats";
    QTest::newRow("brainstorm, UTF-8") << true << false << "fraThreats";
    QTest::newRow("analysis, UTF-16") << false << true << "fraAnalyzeOpportunity";
    QTest::newRow("analysis, UTF-8") << false << false << "fraAnalyzeOpportunity";
}

void TestAutosave::copyConvertedWithASecondMarkResumesOnItsPage()
{
    QFETCH(bool, brainstorm);
    QFETCH(bool, toUtf16);
    QFETCH(QString, page);
    test::writeFile(programFile(QStringLiteral("gbsquestions.txt")), questionFile(3, 2, 1, 3));
    if (brainstorm)
        test::writeFile(brainstormTmp(), withTwoMarks(brainstormCopy("TH", "GBS", someStatements), toUtf16));
    else
        test::writeFile(analyzeTmp(), withTwoMarks(someAnalysis, toUtf16));
    load();

    QVERIFY(shown(brainstorm ? "fraBrainstorm" : "fraAnalyze"));
    QVERIFY(shown(page.toLatin1().constData()));
    QVERIFY(env->messages.shown.empty());
    if (brainstorm) {
        QVERIFY(!shown("fraStrength"));
        QCOMPARE(f->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("Anna"));
        QCOMPARE(test::textsOf(f->lists.lvBStrength), (QStringList{"Loyal customers", "Strong brand"}));
    } else {
        QVERIFY(!shown("fraASSummary"));
        QCOMPARE(f->moduleCode(), QStringLiteral("SBD"));
        QCOMPARE(test::keysOf(f->lists.lvOpportunity), (QStringList{"O1", "O1-S4"}));
    }
}

void TestAutosave::analysisCopiedOnTheFileListResumesOnTheFirstPage()
{
    load();
    // The stage is shown with no page frame, so the copy's step is empty, as checked just below.
    f->control(QStringLiteral("fraAnalyze"))->show();
    f->lists.lvAStrength.add(QStringLiteral("S1"), QStringLiteral("Loyal customers"), StrengthIcon);
    f->lists.lvStrengthOp.add(QStringLiteral("S1"), QStringLiteral("Loyal customers"), StrengthIcon);
    f->analyzeChanged = true;
    TimerAutoSave_Timer(*f);
    QVERIFY(test::readFile(analyzeTmp()).startsWith("<STEP>\r\n\r\n</STEP>\r\n"));
    // Destroying the form leaves the copy on disk for the next load to read.
    f.reset();

    load();

    QVERIFY(shown("fraAnalyze"));
    // An empty step resumes on the first analysis page, the strength summary.
    QVERIFY(shown("fraASSummary"));
    for (const char *page : {"fraAWeakness", "fraAOpportunity", "fraAThreats", "fraAnalyzeOpportunity",
                             "fraAnalyzeThreat"})
        QVERIFY2(!shown(page), page);
    QVERIFY(shown("cmdUndo"));
    QVERIFY(shown("cmdRedo"));
    QVERIFY(f->analyzeChanged);
    QCOMPARE(test::textsOf(f->lists.lvAStrength), QStringList{"Loyal customers"});
    // Pressing Next from the resumed first page moves on to weaknesses.
    press("ANext");
    QVERIFY(shown("fraAWeakness"));
    QVERIFY(env->messages.shown.empty());
}

void TestAutosave::resumedMappingFollowsTheRanking()
{
    // The OPPORTUNITY section ranks O2 before O1, while the mapping section lists O1 first.
    test::writeFile(analyzeTmp(), "<STEP>\r\nAO\r\n</STEP>\r\n"
                                  "<STRENGTH>\r\nS1<!-Vorx-!><!-Vorx-!>Loyal customers\r\n</STRENGTH>\r\n"
                                  "<OPPORTUNITY>\r\nO2<!-Vorx-!><!-Vorx-!>Imports\r\n"
                                  "O1<!-Vorx-!><!-Vorx-!>Exports\r\n</OPPORTUNITY>\r\n"
                                  "<OPPORTUNITYMAPPING>\r\nO1<!-Vorx-!><!-Vorx-!>Exports\r\n"
                                  "O1-S1<!-Vorx-!><!-Vorx-!>Loyal customers\r\n"
                                  "O2<!-Vorx-!><!-Vorx-!>Imports\r\n</OPPORTUNITYMAPPING>\r\n");
    load();
    QVERIFY(shown("fraAnalyzeOpportunity"));
    // The row order follows the ranking, O2 then O1, with the mapped strength kept right after its
    // opportunity.
    QCOMPARE(test::keysOf(f->lists.lvOpportunity), (QStringList{"O2", "O1", "O1-S1"}));
    // The mapped strength O1-S1, third of the three rows, sits at indent level 2 beneath O1.
    QCOMPARE(f->lists.lvOpportunity.indent(3), 2);
}

void TestAutosave::analysisWithoutStrengthsWeaknessesOrMappingIsNotResumed()
{
    // Only opportunity and threat sections, with step OP.
    test::writeFile(analyzeTmp(), "<STEP>\r\nOP\r\n</STEP>\r\n<OPPORTUNITY>\r\nO1<!-Vorx-!><!-Vorx-!>Exports\r\n"
                                  "</OPPORTUNITY>\r\n<THREATS>\r\nT1<!-Vorx-!><!-Vorx-!>New rivals\r\n</THREATS>\r\n");
    load();
    // The sections are still read into their lists, but without strengths, weaknesses or a mapping
    // the stage is not shown and no message appears.
    QCOMPARE(test::textsOf(f->lists.lvAOpportunity), QStringList{"Exports"});
    QCOMPARE(test::textsOf(f->lists.lvAThreat), QStringList{"New rivals"});
    verifyNothingResumed();
}

// Builds the application object and runs every private slot, with init before and cleanup after
// each one.
QTEST_MAIN(TestAutosave)
#include "test_autosave.moc"
