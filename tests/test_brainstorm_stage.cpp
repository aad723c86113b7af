/*
 * Qt Test cases that drive the main window's brainstorm stage through simulated clicks and key
 * presses, against a TestPlatform that records shown messages, file and print dialog requests and
 * narration player calls, and answers them from queued replies. Each test gets a fresh platform
 * and window from init, with a GBS question file that, as the tests step through it, holds three
 * strengths questions, two weaknesses, one opportunity and one threat. Tests usually call
 * startSession first, then step with next and back, and read the visible page through shownPage.
 * Replies such as env->messages.answer or fileDialog.choose must be queued before the click that
 * raises the prompt. Some tests build their own window after writing extra question files, because
 * the window offers only the modules whose files exist when it loads.
 */
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/brainstorm_file.h"
#include "stages/brainstorm_stage.h"
#include "support/list_contents.h"
#include "support/test_platform.h"
#include "support/question_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace quennel;
using quennel::test::questionFile;

namespace {

// The words of a PDF file's text, as pdftotext reads them.
QString pdfWords(const QString &pdf)
{
    // When pdftotext is not on the PATH, the note is returned as the "text", so the comparison
    // that uses it fails and prints that note.
    const QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdfToText.isEmpty())
        return QStringLiteral("pdftotext is needed: run scripts/install-deps.sh");
    QProcess process;
    // The "-" output argument makes pdftotext write to standard output, which is read back below.
    process.start(pdfToText, {pdf, QStringLiteral("-")});
    // This waits up to 30 seconds; on a timeout a marker string is returned, so the caller's
    // comparison fails instead of hanging.
    if (!process.waitForFinished(30000))
        return QStringLiteral("pdftotext did not finish");
    // simplified() folds line breaks and runs of spaces into single spaces, so expected text can
    // be written as one spaced line.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

// Each slot is a separate Qt Test case. init and cleanup run around every one of them, so no
// window state, file or queued answer carries from one case to the next.
class TestBrainstormStage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeSessionIsSavedAsTyped();
    void firstPageRefusesMissingNameModuleOrQuestions();
    void questionFileInUtf16IsRead_data();
    void questionFileInUtf16IsRead();
    void questionsStepToTheLastThenLeaveThePage();
    void onlyQuestionOfThreatsReadsSaveAtOnce();
    void backFromWeaknessesShowsTheLastStrength();
    void backOnSaveRestoresNextAndClearsToolTips();
    void cancelledSaveKeepsSave();
    void pendingAnswerIsOfferedBeforeStepping();
    void narrationPlaysOnceOnNextAndAgainOnBack();
    void mutedQuestionsKeepTheirNarrationForLater();
    void missingMovieStaysSilentOnLaterNext();
    void movieNamesUseTheLowerCaseModuleAndNumber();
    void cuesPlayARecordingOfTheMovieNameFirst_data();
    void cuesPlayARecordingOfTheMovieNameFirst();

    void newSessionClearsTheStage();
    void cancelAtTheSavePromptKeepsThePage();
    void quitHidesTheStageAfterItsPrompt();
    void newSessionLeavesTheAnalysisHiddenButFilled();
    void nameBoxRefusesFileNameCharacters();

    void printQuestionsPrintsTheChosenModule();
    void printQuestionsAsksForAModuleFirst();
    void cancelledPrintDialogPrintsNothing();
    void failedPrintIsReported();
    void printedModuleNamesAFile_data();
    void printedModuleNamesAFile();

private:
    // A null module leaves the options as the Brainstorm press left them. newSessionClearsTheStage
    // shows that this press clears the chosen module, so null means no module is chosen.
    void startSession(const QString &name = QStringLiteral("Anna"), const char *module = "optGBS");
    // Next is clicked on its face and Back on its label, so both parts of these composite buttons
    // are exercised across the tests.
    void next() { QTest::mouseClick(f->button(QStringLiteral("BNext"))->face(), Qt::LeftButton); }
    void back() { QTest::mouseClick(f->button(QStringLiteral("BBack"))->label(), Qt::LeftButton); }
    QString shownPage() const;
    QString question(const char *label) const { return f->control<QLabel>(QString::fromLatin1(label))->text(); }
    QLineEdit *box(const char *name) const { return f->control<QLineEdit>(QString::fromLatin1(name)); }
    QString nextCaption() const { return f->button(QStringLiteral("BNext"))->caption(); }
    // Narration and cue files are looked up under the Sounds folder of the program folder, as this
    // path is built.
    QString moviePath(const QString &movie) const { return env->programFolder() + QStringLiteral("/Sounds/") + movie; }

    std::unique_ptr<test::TestPlatform> env;
    std::unique_ptr<frmMain> f;
};

// modMain's fields are shared across the whole run, so they are set again before every test rather
// than only once.
void TestBrainstormStage::init()
{
    env = std::make_unique<test::TestPlatform>();
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
    modMain::dataFolder = env->documentsFolder();
    // The question file has to exist before the window is built, because the window offers only
    // the modules it finds when it loads.
    test::writeFile(env->programFolder() + QStringLiteral("/gbsquestions.txt"), questionFile(3, 2, 1, 1));
    f = std::make_unique<frmMain>();
    // The window is shown so that focus checks such as focusWidget() compare against a live,
    // visible widget.
    f->show();
}

// The window goes first, while the platform it calls into still exists. The overview window is
// deleted on its own so that no instance survives into the next test.
void TestBrainstormStage::cleanup()
{
    f.reset();
    delete frmOverview::existing();
    env.reset();
}

void TestBrainstormStage::startSession(const QString &name, const char *module)
{
    QTest::mouseClick(f->button(QStringLiteral("Brainstorm"))->face(), Qt::LeftButton);
    box("txtName")->setText(name);
    if (module)
        f->control<QRadioButton>(QString::fromLatin1(module))->setChecked(true);
}

// This returns "none" when the whole stage frame is hidden. Otherwise it returns the first visible
// page frame in stage order, and "first" for the opening name and module page.
QString TestBrainstormStage::shownPage() const
{
    if (f->control(QStringLiteral("fraBrainstorm"))->isHidden())
        return QStringLiteral("none");
    for (const char *page : {"fraStrength", "fraWeakness", "fraOpportunity", "fraThreats"})
        if (!f->control(QString::fromLatin1(page))->isHidden())
            return QString::fromLatin1(page);
    return QStringLiteral("first");
}

void TestBrainstormStage::wholeSessionIsSavedAsTyped()
{
    startSession(QStringLiteral("  Anna Berg "));
    next();
    QCOMPARE(shownPage(), QStringLiteral("fraStrength"));
    // Question labels carry a leading space before the question text.
    QCOMPARE(question("lblSQuestion"), QStringLiteral(" S1?"));
    QVERIFY(!f->control(QStringLiteral("picBBack"))->isHidden());

    box("txtStrength")->setText(QStringLiteral("Loyal customers"));
    QTest::mouseClick(f->button(QStringLiteral("BSAdd"))->face(), Qt::LeftButton);
    box("txtStrength")->setText(QStringLiteral("Strong brand <R&D>"));
    // Return in the answer box adds the statement just as the BSAdd button does.
    QTest::keyClick(box("txtStrength"), Qt::Key_Return);
    next();
    // A pending answer is offered: Yes adds it.
    box("txtStrength")->setText(QStringLiteral("Cash reserves"));
    env->messages.answer({MsgResult::Yes});
    next();
    // Yes added "Cash reserves" and the page stepped from S2 to S3: the prompt runs before the
    // step, not instead of it.
    QCOMPARE(question("lblSQuestion"), QStringLiteral(" S3?"));
    QVERIFY(f->lastQuestionShown);
    next();
    QCOMPARE(shownPage(), QStringLiteral("fraWeakness"));

    box("txtWeakness")->setText(QStringLiteral("Slow delivery"));
    QTest::keyClick(box("txtWeakness"), Qt::Key_Return);
    // Back across the page boundary, then forward again.
    back();
    QCOMPARE(shownPage(), QStringLiteral("fraStrength"));
    QCOMPARE(question("lblSQuestion"), QStringLiteral(" S3?"));
    next();
    QCOMPARE(shownPage(), QStringLiteral("fraWeakness"));
    // A pending answer declined is dropped.
    box("txtWeakness")->setText(QStringLiteral("not this one"));
    env->messages.answer({MsgResult::No});
    next();
    QVERIFY(box("txtWeakness")->text().isEmpty());
    next();
    QCOMPARE(shownPage(), QStringLiteral("fraOpportunity"));
    box("txtOpportunity")->setText(QStringLiteral("New region"));
    QTest::mouseClick(f->button(QStringLiteral("BOAdd"))->label(), Qt::LeftButton);
    next();
    QCOMPARE(shownPage(), QStringLiteral("fraThreats"));
    // On the threats page, Next turns into the save button.
    QCOMPARE(nextCaption(), QStringLiteral("Save..."));
    box("txtThreat")->setText(QStringLiteral("Price war"));
    QTest::keyClick(box("txtThreat"), Qt::Key_Return);

    // The cancelled dialog leaves the caption and the page unchanged, as the next two checks
    // confirm.
    env->fileDialog.cancel();
    next();
    QCOMPARE(nextCaption(), QStringLiteral("Save..."));
    QCOMPARE(shownPage(), QStringLiteral("fraThreats"));

    const QString path = env->scratch(QStringLiteral("anna.bsm"));
    env->fileDialog.choose(path);
    env->messages.clear();
    next();
    // A completed save hides the stage, clears brainstormChanged and removes the Save tooltip from
    // Next.
    QCOMPARE(env->messages.texts(), QStringList{"Your brainstorming session completed."});
    QVERIFY(f->control(QStringLiteral("fraBrainstorm"))->isHidden());
    QVERIFY(!f->brainstormChanged);
    QVERIFY(f->button(QStringLiteral("BNext"))->face()->toolTip().isEmpty());

    // Read the file back into fresh lists: exactly what was typed.
    StatementLists readBack;
    KeyCounters keys;
    SessionControls controls;
    // The file is read into fresh lists rather than the window's own lists, so the check sees only
    // what was written to disk.
    loadBrainstormData(path, QStringLiteral("BS"), false, readBack, keys, controls);
    QCOMPARE(controls.name, QStringLiteral("  Anna Berg "));
    QCOMPARE(controls.moduleCode, QStringLiteral("GBS"));
    // The text with <, & and > comes back exactly as typed, even though the file format is
    // tag-based.
    QCOMPARE(test::textsOf(readBack.lvBStrength), (QStringList{"Loyal customers", "Strong brand <R&D>", "Cash reserves"}));
    QCOMPARE(test::textsOf(readBack.lvBWeakness), QStringList{"Slow delivery"});
    QCOMPARE(test::textsOf(readBack.lvBOpportunity), QStringList{"New region"});
    QCOMPARE(test::textsOf(readBack.lvBThreat), QStringList{"Price war"});
}

void TestBrainstormStage::firstPageRefusesMissingNameModuleOrQuestions()
{
    // A name of blanks only counts as missing.
    startSession(QStringLiteral("   "), "optGBS");
    next();
    QCOMPARE(env->messages.texts(), QStringList{"Please enter your name."});
    // The style is cast to int because the recorded style is compared against an enum value here.
    QCOMPARE(env->messages.shown[0].style, int(MsgStyle::Critical));
    QCOMPARE(env->messages.shown[0].title, QStringLiteral("Quennel"));
    QCOMPARE(f->focusWidget(), box("txtName"));
    QCOMPARE(shownPage(), QStringLiteral("first"));

    env->messages.clear();
    // Pressing Brainstorm again clears the module, so only the module check fails this time.
    startSession(QStringLiteral("Anna"), nullptr);
    next();
    QCOMPARE(env->messages.texts(), QStringList{"Please select any Vorx analysis type."});
    QVERIFY(f->control(QStringLiteral("picBBack"))->isHidden());

    // A module whose file is missing is named, with where to get its questions; the first page stays.
    env->messages.clear();
    // The program folder holds no mpquestions.txt in this test, so the Marketing Planning module
    // has no questions.
    startSession(QStringLiteral("Anna"), "optMP");
    next();
    QCOMPARE(env->messages.texts(),
             QStringList{"The questions of the Marketing Planning module are missing. Use \"Add New Brainstorming "
                         "Modules\" to get them, or choose another module."});
    QCOMPARE(env->messages.shown[0].style, int(MsgStyle::Critical));
    QCOMPARE(env->messages.shown[0].title, QStringLiteral("Quennel"));
    QCOMPARE(shownPage(), QStringLiteral("first"));
    QVERIFY(f->control(QStringLiteral("picBBack"))->isHidden());
}

void TestBrainstormStage::questionFileInUtf16IsRead_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("little-endian mark") << QStringLiteral("fixtures/encodings/mpquestions-utf-16le.txt");
    QTest::newRow("big-endian mark") << QStringLiteral("fixtures/encodings/mpquestions-utf-16be.txt");
}

void TestBrainstormStage::questionFileInUtf16IsRead()
{
    QFETCH(QString, fixture);
    // QFINDTESTDATA returns an empty string when the fixture cannot be found, which the next check
    // turns into a clear failure.
    const QString source = QFINDTESTDATA(fixture);
    QVERIFY(!source.isEmpty());
    // The fixture is copied under the name the window looks for, mpquestions.txt, before the
    // window is rebuilt.
    QVERIFY(QFile::copy(source, env->programFolder() + QStringLiteral("/mpquestions.txt")));
    // The window shows the options of the modules installed when it loads.
    f = std::make_unique<frmMain>();
    f->show();
    startSession(QStringLiteral("Anna"), "optMP");

    next();

    QVERIFY(env->messages.shown.empty());
    QCOMPARE(shownPage(), QStringLiteral("fraStrength"));
    QCOMPARE(question("lblSQuestion"), QStringLiteral(" What do you do best?"));
    next();
    // The en dash checks that characters outside ASCII are decoded correctly from both byte
    // orders.
    QCOMPARE(question("lblWQuestion"), QString::fromUtf8(" Where do you lose – and why?"));
}

void TestBrainstormStage::questionsStepToTheLastThenLeaveThePage()
{
    startSession();
    next();
    // The first Next leaves the opening page and shows strengths question 1.
    QCOMPARE(f->questionNumber, 1);
    QVERIFY(!f->lastQuestionShown);
    next();
    QCOMPARE(question("lblSQuestion"), QStringLiteral(" S2?"));
    QVERIFY(!f->lastQuestionShown);
    next();
    QCOMPARE(question("lblSQuestion"), QStringLiteral(" S3?"));
    QVERIFY(f->lastQuestionShown);
    next();
    // Two questions: the first Next shows the last one.
    QCOMPARE(shownPage(), QStringLiteral("fraWeakness"));
    // The page frame is placed at the top-left corner of its parent when it is shown.
    QCOMPARE(f->control(QStringLiteral("fraWeakness"))->pos(), QPoint(0, 0));
    next();
    QCOMPARE(question("lblWQuestion"), QStringLiteral(" W2?"));
    QVERIFY(f->lastQuestionShown);
    next();
    QCOMPARE(shownPage(), QStringLiteral("fraOpportunity"));
    QVERIFY(f->lastQuestionShown);
    QCOMPARE(nextCaption(), QStringLiteral("Next>>"));
}

void TestBrainstormStage::onlyQuestionOfThreatsReadsSaveAtOnce()
{
    startSession();
    // Seven clicks: one to S1, two more to S3, two through W1 and W2, one to O1 and one to T1.
    for (int click = 0; click < 7; ++click)
        next();
    QCOMPARE(shownPage(), QStringLiteral("fraThreats"));
    QCOMPARE(nextCaption(), QStringLiteral("Save..."));
    const QString tip = QStringLiteral("Browse to the location you would like to save this file.");
    // The tooltip is checked on both the label and the face, because either part can be hovered.
    QCOMPARE(f->button(QStringLiteral("BNext"))->label()->toolTip(), tip);
    QCOMPARE(f->button(QStringLiteral("BNext"))->face()->toolTip(), tip);
}

void TestBrainstormStage::backFromWeaknessesShowsTheLastStrength()
{
    // Only W1 has a narration file, so any played movie in this test can only be that one.
    test::writeFile(moviePath(QStringLiteral("gbs_W1.swf")), "movie");
    startSession();
    // Four clicks reach W1: S1, S2, S3, then the weaknesses page.
    for (int click = 0; click < 4; ++click)
        next();
    QCOMPARE(shownPage(), QStringLiteral("fraWeakness"));
    back();
    QCOMPARE(shownPage(), QStringLiteral("fraStrength"));
    QCOMPARE(f->questionNumber, 3);
    QVERIFY(f->lastQuestionShown);
    next();
    QCOMPARE(shownPage(), QStringLiteral("fraWeakness"));
    QCOMPARE(question("lblWQuestion"), QStringLiteral(" W1?"));
    // Weaknesses question 1 was narrated on the first pass only.
    QCOMPARE(env->players.playedMovies(), QStringList{"gbs_W1.swf"});

    // Back from strengths question 1 returns to the first page as it was.
    back();
    // This runs on strengths question 3, reached by Back from W1; the statement should survive the
    // trip back to the first page.
    box("txtStrength")->setText(QStringLiteral("kept"));
    QTest::keyClick(box("txtStrength"), Qt::Key_Return);
    // Three Backs step S3 to S2, S2 to S1, and S1 to the opening page.
    back();
    back();
    back();
    QCOMPARE(shownPage(), QStringLiteral("first"));
    QVERIFY(f->control(QStringLiteral("picBBack"))->isHidden());
    QCOMPARE(box("txtName")->text(), QStringLiteral("Anna"));
    QVERIFY(f->control<QRadioButton>(QStringLiteral("optGBS"))->isChecked());
    // Statements added on the way are kept when Back reaches the opening page.
    QCOMPARE(test::textsOf(f->lists.lvBStrength), QStringList{"kept"});
}

void TestBrainstormStage::backOnSaveRestoresNextAndClearsToolTips()
{
    startSession();
    for (int click = 0; click < 7; ++click)
        next();
    QCOMPARE(nextCaption(), QStringLiteral("Save..."));
    back();
    // Threats has one question, so Back shows the last opportunity.
    QCOMPARE(shownPage(), QStringLiteral("fraOpportunity"));
    QCOMPARE(nextCaption(), QStringLiteral("Next>>"));
    QVERIFY(f->button(QStringLiteral("BNext"))->label()->toolTip().isEmpty());
    QVERIFY(f->button(QStringLiteral("BNext"))->face()->toolTip().isEmpty());
    next();
    QCOMPARE(nextCaption(), QStringLiteral("Save..."));
}

void TestBrainstormStage::cancelledSaveKeepsSave()
{
    startSession();
    for (int click = 0; click < 7; ++click)
        next();
    env->fileDialog.cancel();
    next();
    QCOMPARE(nextCaption(), QStringLiteral("Save..."));
    QVERIFY(f->lastQuestionShown);
    env->fileDialog.cancel();
    next();
    QCOMPARE(env->fileDialog.requests.size(), size_t(2));
    QVERIFY(!f->control(QStringLiteral("fraBrainstorm"))->isHidden());
}

void TestBrainstormStage::pendingAnswerIsOfferedBeforeStepping()
{
    startSession();
    next();
    box("txtStrength")->setText(QStringLiteral("abc"));
    // The Yes reply is queued before Next, because the prompt is raised inside the click.
    env->messages.answer({MsgResult::Yes});
    next();
    QCOMPARE(env->messages.shown.size(), size_t(1));
    QCOMPARE(env->messages.shown[0].text, QStringLiteral("Do you want to add the answer?"));
    // The style is the bitwise OR of YesNo and Question, and the title is left empty, unlike the
    // error messages.
    QCOMPARE(env->messages.shown[0].style, MsgStyle::YesNo | MsgStyle::Question);
    QCOMPARE(env->messages.shown[0].title, QString());
    QCOMPARE(f->lists.lvBStrength.count(), 1);
    // List items are numbered from 1 here.
    QCOMPARE(f->lists.lvBStrength.text(1), QStringLiteral("abc"));
    QVERIFY(box("txtStrength")->text().isEmpty());

    // Blanks confirmed: the add refuses them, the page steps on, the blanks stay.
    env->messages.clear();
    box("txtStrength")->setText(QStringLiteral("   "));
    // Two replies are queued: Yes to the add prompt, then Ok to the refusal that follows.
    env->messages.answer({MsgResult::Yes, MsgResult::Ok});
    next();
    QCOMPARE(env->messages.texts(),
             (QStringList{"Do you want to add the answer?", "Please enter strength."}));
    // Despite the refusal, Next still stepped from S2 to S3.
    QCOMPARE(question("lblSQuestion"), QStringLiteral(" S3?"));
    QCOMPARE(box("txtStrength")->text(), QStringLiteral("   "));

    // An empty box asks nothing.
    env->messages.clear();
    box("txtStrength")->clear();
    next();
    QVERIFY(env->messages.shown.empty());
}

void TestBrainstormStage::narrationPlaysOnceOnNextAndAgainOnBack()
{
    // Narration files exist for S1 to S3, so every strengths question can play.
    for (int n = 1; n <= 3; ++n)
        test::writeFile(moviePath(QStringLiteral("gbs_S%1.swf").arg(n)), "movie");
    startSession();
    next();
    next();
    next();
    back();
    next();
    // Next plays S1, S2 and S3; Back to S2 plays S2 again; the final Next to S3 plays nothing,
    // since S3 was already narrated on a Next.
    QCOMPARE(env->players.playedMovies(), (QStringList{"gbs_S1.swf", "gbs_S2.swf", "gbs_S3.swf", "gbs_S2.swf"}));
    // Every click stops the narration first.
    QCOMPARE(env->players.played().last(), QStringLiteral("STOP"));
}

void TestBrainstormStage::mutedQuestionsKeepTheirNarrationForLater()
{
    for (int n = 1; n <= 3; ++n)
        test::writeFile(moviePath(QStringLiteral("gbs_S%1.swf").arg(n)), "movie");
    startSession();
    // With mute on, the first two Nexts reach S1 and S2 without playing them.
    f->control<QCheckBox>(QStringLiteral("chkMute"))->setChecked(true);
    next();
    next();
    f->control<QCheckBox>(QStringLiteral("chkMute"))->setChecked(false);
    // Clearing the recorded calls keeps only what happens after unmuting.
    env->players.calls.clear();
    back();
    // Back plays S1 again, and Next now plays S2 for the first time, because its muted pass did
    // not count as played.
    next();
    QCOMPARE(env->players.playedMovies(), (QStringList{"gbs_S1.swf", "gbs_S2.swf"}));
}

void TestBrainstormStage::missingMovieStaysSilentOnLaterNext()
{
    const QString movie = moviePath(QStringLiteral("gbs_S2.swf"));
    startSession();
    next();
    next(); // question 2 passes while its movie is missing
    test::writeFile(movie, "movie");
    back();
    next(); // question 2 again by Next: stays silent
    QVERIFY(!env->players.played().contains(movie));
    // Next to S3 and Back to S2 follow; a Back cue plays the file once it exists, which gives the
    // single play counted below.
    next();
    back(); // Back plays it now that it exists
    QCOMPARE(env->players.played().count(movie), 1);
}

void TestBrainstormStage::movieNamesUseTheLowerCaseModuleAndNumber()
{
    // This module has ten opportunity questions, so the number in the movie name reaches two
    // digits.
    test::writeFile(env->programFolder() + QStringLiteral("/psdquestions.txt"), questionFile(1, 1, 10, 1));
    test::writeFile(moviePath(QStringLiteral("psd_O10.swf")), "movie");
    startSession(QStringLiteral("Anna"), "optPSD");
    // Twelve clicks: one to S1, one to W1, then ten through O1 to O10.
    for (int click = 0; click < 12; ++click)
        next();
    QCOMPARE(question("lblOQuestion"), QStringLiteral(" O10?"));
    // The file is named from the lower-cased module code "psd", the page letter and the full
    // question number.
    QVERIFY(env->players.played().contains(moviePath(QStringLiteral("psd_O10.swf"))));
}

void TestBrainstormStage::cuesPlayARecordingOfTheMovieNameFirst_data()
{
    QTest::addColumn<QStringList>("sounds"); // in Sounds/; a name ending in "/" is a folder
    QTest::addColumn<QString>("played");     // by the cues of strengths question 1; "" for none

    QTest::newRow("flash movie alone") << QStringList{"gbs_S1.swf"} << "gbs_S1.swf";
    QTest::newRow("wave beside the flash movie") << QStringList{"gbs_S1.swf", "gbs_S1.wav"} << "gbs_S1.wav";
    QTest::newRow("wave without the flash movie") << QStringList{"gbs_S1.wav"} << "gbs_S1.wav";
    QTest::newRow("ogg before wave") << QStringList{"gbs_S1.wav", "gbs_S1.ogg", "gbs_S1.swf"} << "gbs_S1.ogg";
    QTest::newRow("folder named like a wave") << QStringList{"gbs_S1.wav/", "gbs_S1.swf"} << "gbs_S1.swf";
    QTest::newRow("other format") << QStringList{"gbs_S1.mp3"} << "";
    QTest::newRow("recording of another question") << QStringList{"gbs_S2.wav", "gbs_W1.wav"} << "";
}

void TestBrainstormStage::cuesPlayARecordingOfTheMovieNameFirst()
{
    QFETCH(QStringList, sounds);
    QFETCH(QString, played);

    for (const QString &sound : sounds) {
        // A trailing slash makes the entry a directory, so the test can check that a folder with a
        // sound file's name is not taken as a recording.
        if (sound.endsWith(u'/'))
            QVERIFY(QDir().mkpath(moviePath(sound)));
        else
            test::writeFile(moviePath(sound), "sound");
    }
    startSession();
    next(); // the Next cue of question 1
    next();
    back(); // the Back cue of question 1
    // A found sound is expected twice, once for the Next cue and once for the Back cue of question
    // 1.
    const QStringList expected = played.isEmpty() ? QStringList() : QStringList{played, played};
    // Filtering on "_S1." leaves out any sounds from other questions.
    QCOMPARE(env->players.playedMovies().filter(QStringLiteral("_S1.")), expected);
    if (!played.isEmpty())
        QCOMPARE(env->players.played().filter(QStringLiteral("_S1.")).constFirst(), moviePath(played));
}

void TestBrainstormStage::newSessionClearsTheStage()
{
    startSession();
    next();
    box("txtStrength")->setText(QStringLiteral("first"));
    QTest::keyClick(box("txtStrength"), Qt::Key_Return);
    // The first statement of a session gets the key S1.
    QCOMPARE(f->lists.lvBStrength.key(1), QStringLiteral("S1"));
    // Unsaved: answer No to the brainstorm prompt.
    env->messages.answer({MsgResult::No});
    QTest::mouseClick(f->button(QStringLiteral("Brainstorm"))->face(), Qt::LeftButton);
    QCOMPARE(shownPage(), QStringLiteral("first"));
    QVERIFY(box("txtName")->text().isEmpty());
    QCOMPARE(f->moduleCode(), QString());
    QCOMPARE(f->lists.lvBStrength.count(), 0);
    QVERIFY(!f->control(QStringLiteral("cmdUndo"))->isHidden());
    QVERIFY(f->control(QStringLiteral("picBBack"))->isHidden());
    // The file dialog filter is reset to brainstorm files by the new session.
    QCOMPARE(f->cd.Filter, QStringLiteral("All Brainstorming Files (*.bsm)|*.bsm"));
    QCOMPARE(f->focusWidget(), box("txtName"));

    // Twice in a row with nothing changed: no prompt.
    env->messages.clear();
    QTest::mouseClick(f->button(QStringLiteral("Brainstorm"))->face(), Qt::LeftButton);
    QVERIFY(env->messages.shown.empty());

    // Keys start again at S1.
    box("txtName")->setText(QStringLiteral("Anna"));
    f->control<QRadioButton>(QStringLiteral("optGBS"))->setChecked(true);
    next();
    box("txtStrength")->setText(QStringLiteral("again"));
    QTest::keyClick(box("txtStrength"), Qt::Key_Return);
    QCOMPARE(f->lists.lvBStrength.key(1), QStringLiteral("S1"));
}

void TestBrainstormStage::cancelAtTheSavePromptKeepsThePage()
{
    startSession();
    for (int click = 0; click < 7; ++click)
        next();
    box("txtThreat")->setText(QStringLiteral("Price war"));
    QTest::keyClick(box("txtThreat"), Qt::Key_Return);
    // A narration is started directly, so that the Cancel path has something to stop.
    playNarration(QStringLiteral("/x/gbs_T1.swf"));
    env->messages.answer({MsgResult::Cancel});
    QTest::mouseClick(f->button(QStringLiteral("Brainstorm"))->face(), Qt::LeftButton);
    // The narration is stopped even though Cancel keeps the session.
    QCOMPARE(env->players.played().last(), QStringLiteral("STOP"));
    QCOMPARE(shownPage(), QStringLiteral("fraThreats"));
    QCOMPARE(question("lblTQuestion"), QStringLiteral(" T1?"));
    QCOMPARE(nextCaption(), QStringLiteral("Save..."));
    QCOMPARE(f->lists.lvBThreat.count(), 1);
    QVERIFY(f->brainstormChanged);
}

void TestBrainstormStage::quitHidesTheStageAfterItsPrompt()
{
    startSession();
    next();
    box("txtStrength")->setText(QStringLiteral("kept"));
    QTest::keyClick(box("txtStrength"), Qt::Key_Return);
    env->messages.answer({MsgResult::Cancel});
    // Cancel at the prompt leaves the page as it was.
    QTest::mouseClick(f->button(QStringLiteral("BQuit"))->face(), Qt::LeftButton);
    QCOMPARE(shownPage(), QStringLiteral("fraStrength"));

    env->messages.answer({MsgResult::No});
    QTest::mouseClick(f->button(QStringLiteral("BQuit"))->face(), Qt::LeftButton);
    QCOMPARE(shownPage(), QStringLiteral("none"));
    QVERIFY(f->control(QStringLiteral("cmdUndo"))->isHidden());
    QVERIFY(f->control(QStringLiteral("cmdRedo"))->isHidden());
    QVERIFY(!f->brainstormChanged);
    // Quit hides the stage but keeps its statements until the next session starts.
    QCOMPARE(f->lists.lvBStrength.count(), 1);

    // The hidden statements go with the next session, without a question.
    env->messages.clear();
    QTest::mouseClick(f->button(QStringLiteral("Brainstorm"))->face(), Qt::LeftButton);
    QVERIFY(env->messages.shown.empty());
    QCOMPARE(shownPage(), QStringLiteral("first"));
    QCOMPARE(f->lists.lvBStrength.count(), 0);
}

void TestBrainstormStage::newSessionLeavesTheAnalysisHiddenButFilled()
{
    QTest::mouseClick(f->button(QStringLiteral("Analyze"))->face(), Qt::LeftButton);
    QVERIFY(!f->control(QStringLiteral("fraAnalyze"))->isHidden());
    // These statements are added to the lists directly, without going through the analysis
    // controls.
    f->lists.lvAStrength.add(QStringLiteral("S1"), QStringLiteral("Merged"), StrengthIcon);
    f->lists.lvOpportunity.add(QStringLiteral("O1"), QStringLiteral("Exports"), OpportunityIcon);

    QTest::mouseClick(f->button(QStringLiteral("Brainstorm"))->face(), Qt::LeftButton);
    QVERIFY(env->messages.shown.empty());
    QVERIFY(f->control(QStringLiteral("fraAnalyze"))->isHidden());
    QCOMPARE(shownPage(), QStringLiteral("first"));
    QCOMPARE(f->lists.lvAStrength.count(), 1);
    QCOMPARE(f->lists.lvOpportunity.count(), 1);
    // Only present modules are offered; the others stay hidden.
    QVERIFY(!f->control(QStringLiteral("optGBS"))->isHidden());
    // No mpquestions.txt exists in this test, so its option stays hidden.
    QVERIFY(f->control(QStringLiteral("optMP"))->isHidden());

    // Undo and Redo show and do nothing while both histories are empty.
    QTest::mouseClick(f->control(QStringLiteral("cmdUndo")), Qt::LeftButton);
    QTest::mouseClick(f->control(QStringLiteral("cmdRedo")), Qt::LeftButton);
    QVERIFY(env->messages.shown.empty());
    QCOMPARE(f->lists.lvAStrength.count(), 1);
}

void TestBrainstormStage::nameBoxRefusesFileNameCharacters()
{
    startSession(QString());
    QLineEdit *name = box("txtName");
    name->setFocus();
    // Every character that cannot appear in a file name is dropped as it is typed; letters, the
    // space and b are kept.
    QTest::keyClicks(name, QStringLiteral("A<|>/\\:*?\"b c"));
    QCOMPARE(name->text(), QStringLiteral("Ab c"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(name->text(), QStringLiteral("Ab c"));
    // Text inserted otherwise than by a key is refused the same way.
    name->insert(QStringLiteral("?."));
    QCOMPARE(name->text(), QStringLiteral("Ab c."));
    for (const int refused : {'<', '|', '>', '/', '\\', ':', '*', '?', '"'}) {
        int keyAscii = refused;
        // The key handler refuses a character by setting keyAscii to 0, and leaves it unchanged to
        // let it through.
        txtName_KeyPress(keyAscii);
        QCOMPARE(keyAscii, 0);
    }
    // 13 is the code for Return, which passes through the handler.
    for (const int passed : {int('a'), 13, int(' '), int('.')}) {
        int keyAscii = passed;
        txtName_KeyPress(keyAscii);
        QCOMPARE(keyAscii, passed);
    }
}

void TestBrainstormStage::printQuestionsPrintsTheChosenModule()
{
    test::writeFile(env->programFolder() + QStringLiteral("/sbdquestions.txt"),
                    "<STRENGTH>\r\n<QUESTION>\r\nIs price a < b\r\nfor us?\r\n"
                    "<QUESTION>\r\nWho leads R&D?\r\n</STRENGTH>\r\n"
                    "<WEAKNESS>\r\n<QUESTION>\r\nWhat is slow?\r\n</WEAKNESS>\r\n"
                    "<OPPORTUNITY>\r\n<QUESTION>\r\nWhere to grow?\r\n</OPPORTUNITY>\r\n"
                    "<THREATS>\r\n<QUESTION>\r\nWho competes?\r\n<QUESTION>\r\nWhat may change?\r\n</THREATS>\r\n");
    f = std::make_unique<frmMain>();
    f->show();
    startSession(QStringLiteral("Anna"), "optSBD");
    // The recorded calls are cleared, so the only one left after Print is its STOP.
    env->players.calls.clear();
    const QString pdf = env->scratch(QStringLiteral("questions.pdf"));
    env->printDialog.printTo(pdf);

    QTest::mouseClick(f->button(QStringLiteral("Print"))->face(), Qt::LeftButton);

    QCOMPARE(env->printDialog.shown, 1);
    QVERIFY(env->messages.shown.empty());
    QCOMPARE(env->players.played(), QStringList{"STOP"});
    QCOMPARE(pdfWords(pdf), QStringLiteral("Sales & Business Development "
                                           "Strengths 1. Is price a < b for us? 2. Who leads R&D? "
                                           "Weaknesses 1. What is slow? "
                                           "Opportunities 1. Where to grow? "
                                           "Threats 1. Who competes? 2. What may change? "
                                           "1")); // the page number
    // Printing leaves the session as it was.
    QCOMPARE(shownPage(), QStringLiteral("first"));
}

void TestBrainstormStage::printQuestionsAsksForAModuleFirst()
{
    startSession(QStringLiteral("Anna"), nullptr);
    env->players.calls.clear();
    env->printDialog.printTo(env->scratch(QStringLiteral("questions.pdf")));

    // Clicking the label must trigger Print just as clicking the face does.
    QTest::mouseClick(f->button(QStringLiteral("Print"))->label(), Qt::LeftButton);

    QCOMPARE(env->messages.texts(), QStringList{"Please select any Vorx analysis type."});
    QCOMPARE(env->messages.shown.front().style, MsgStyle::Critical);
    QCOMPARE(env->messages.shown.front().title, QStringLiteral("Quennel"));
    QCOMPARE(env->printDialog.shown, 0);
    QCOMPARE(env->players.played(), QStringList{"STOP"});
    // No PDF is written when the module check fails before the dialog.
    QVERIFY(!QFileInfo::exists(env->scratch(QStringLiteral("questions.pdf"))));
}

void TestBrainstormStage::cancelledPrintDialogPrintsNothing()
{
    startSession();
    env->printDialog.cancel();

    QTest::mouseClick(f->button(QStringLiteral("Print"))->face(), Qt::LeftButton);

    QCOMPARE(env->printDialog.shown, 1);
    QVERIFY(env->messages.shown.empty());
    QCOMPARE(shownPage(), QStringLiteral("first"));
}

void TestBrainstormStage::failedPrintIsReported()
{
    startSession();
    // The target folder does not exist, so writing the PDF fails.
    env->printDialog.printTo(env->scratch(QStringLiteral("no such folder/questions.pdf")));

    QTest::mouseClick(f->button(QStringLiteral("Print"))->face(), Qt::LeftButton);

    QCOMPARE(env->messages.texts(), QStringList{"[75] Path/File access error"});
    QCOMPARE(env->messages.shown.front().style, MsgStyle::Critical);
}

void TestBrainstormStage::printedModuleNamesAFile_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("documentName");
    QTest::newRow("SBD") << "optSBD" << "Sales & Business Development" << "Sales & Business Development";
    // The print dialog proposes "<document name>.pdf": a slash would name a folder.
    QTest::newRow("PSD") << "optPSD" << "Product / Service Development" << "Product - Service Development";
}

void TestBrainstormStage::printedModuleNamesAFile()
{
    QFETCH(QString, option);
    QFETCH(QString, heading);
    QFETCH(QString, documentName);
    // For example, "optSBD" gives "SBD" and then "sbd", so the file written is sbdquestions.txt.
    const QString module = option.mid(3).toLower();
    test::writeFile(env->programFolder() + u'/' + module + QStringLiteral("questions.txt"), questionFile(1, 1, 1, 1));
    f = std::make_unique<frmMain>();
    f->show();
    startSession(QStringLiteral("Anna"), qPrintable(option));
    const QString pdf = env->scratch(QStringLiteral("questions.pdf"));
    env->printDialog.printTo(pdf);

    QTest::mouseClick(f->button(QStringLiteral("Print"))->face(), Qt::LeftButton);

    QCOMPARE(env->printDialog.documentNames, QStringList{documentName});
    // In My Vorx, with every other file of the program.
    QCOMPARE(env->printDialog.proposedFiles, QStringList{modMain::dataFolder + u'/' + documentName + ".pdf"});
    QVERIFY(env->messages.shown.empty());
    // Only the heading at the start of the printed text is checked; it keeps its slash even when
    // the document name does not.
    QVERIFY(pdfWords(pdf).startsWith(heading + u' '));
}

QTEST_MAIN(TestBrainstormStage)
#include "test_brainstorm_stage.moc"
