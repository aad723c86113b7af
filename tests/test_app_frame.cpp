/*
 * Qt Test suite for the main window frame, its skinned buttons, narration control, the splash
 * dialog and the start-up routine Main, each test run over a fresh scripted TestPlatform made in
 * init and released in cleanup. Tests either build frmMain directly or call Main(), then check
 * visibility, geometry, shown messages, recorded narration calls and counted program endings.
 * Start-up tests first fill the program folder with question files, an autosaved brainstorm.tmp
 * and a quennel.lock, sometimes held by a forked child or a QProcess. Some rows start the program
 * itself in a child process as an ordinary user and read its results back through
 * startInChildAsUser and readStart.
 */
#include "app/main_sequence.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "app/skinned_button.h"
#include "app/splash.h"
#include "support/file_rights.h"
#include "support/question_fixture.h"
#include "support/test_platform.h"
#include "test_files_support.h"

#include <QCheckBox>
#include <QDataStream>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include <csignal>
#include <optional>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quennel;

namespace {

// The five question file names, in the order the module options stack from the top;
// moduleOptionsStackForPresentQuestionFiles pairs subsets of these with the options expected to
// show.
const QStringList allQuestionFiles = {"gbsquestions.txt", "mpquestions.txt", "sbdquestions.txt", "psdquestions.txt",
                                      "hrpquestions.txt"};

// Every file gets the same minimal STRENGTH section. The tests that call this only look at which
// module options appear, so each file's presence is what matters. Tests that need real questions
// write them with test::questionFile instead.
void writeQuestionFiles(const test::TestPlatform &env, const QStringList &names)
{
    for (const QString &name : names)
        test::writeFile(env.programFolder() + u'/' + name, "<STRENGTH>\r\n Question?\r\n</STRENGTH>\r\n");
}

// A brainstorm session of the module left in the program folder by a copy that did not end normally.
QByteArray autosavedBrainstorm(const QByteArray &module)
{
    // Sections use CRLF line ends: a step, the name, the module, one strength and empty weakness,
    // opportunity and threat sections. Start-up tests compare brainstorm.tmp afterwards against a
    // second call with the same module, to show the file was left byte for byte as it was.
    return "<STEP>\r\nST\r\n</STEP>\r\n<NAME>\r\nAnna\r\n</NAME>\r\n<MODULE>\r\n" + module
           + "\r\n</MODULE>\r\n<STRENGTH>\r\nLoyal customers\r\n</STRENGTH>\r\n<WEAKNESS>\r\n</WEAKNESS>\r\n"
             "<OPPORTUNITY>\r\n</OPPORTUNITY>\r\n<THREATS>\r\n</THREATS>\r\n";
}

// A second copy of this program, in a process of its own, holding the lock until it goes.
class CopyHoldingTheLock {
public:
    // The pipe lets the child report whether tryLock succeeded. The parent blocks on its read, so
    // when the constructor returns either the child holds the lock or holds is false.
    explicit CopyHoldingTheLock(const QString &lockFile)
    {
        int ready[2];
        // Without a pipe, child stays -1 and holds stays false, so the destructor has nothing to
        // kill.
        if (pipe(ready) != 0)
            return;
        child = fork();
        // Only the forked child runs this branch; fork returns 0 there and the child's pid, or -1,
        // in the parent.
        if (child == 0) {
            QLockFile lock(lockFile);
            // 'y' or 'n' is sent whatever the outcome, so the parent's read never waits on a child
            // that failed to lock.
            const char held = lock.tryLock() ? 'y' : 'n';
            (void)!write(ready[1], &held, 1);
            // pause keeps the child, and with it the lock, alive until a signal comes; the
            // destructor's SIGKILL ends it.
            pause();
            // _exit rather than return or exit, so the forked copy of the test process runs none
            // of its inherited destructors or exit handlers.
            _exit(0);
        }
        // The parent drops its write end so that, if the child ends without writing, read returns
        // 0 and holds stays false instead of blocking.
        close(ready[1]);
        char held = 'n';
        // Short-circuit order matters: with a failed fork (child -1) no read is attempted.
        // Otherwise holds needs exactly one byte read and that byte being 'y'.
        holds = child > 0 && read(ready[0], &held, 1) == 1 && held == 'y';
        close(ready[0]);
    }
    ~CopyHoldingTheLock()
    {
        // Only a real child is killed; waitpid then reaps it, so after destruction the lock's
        // process is gone and no zombie remains.
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    CopyHoldingTheLock(const CopyHoldingTheLock &) = delete;
    CopyHoldingTheLock &operator=(const CopyHoldingTheLock &) = delete;

    // True only after the child has confirmed it took the lock; callers check this before relying
    // on the lock being held.
    bool holds = false;

private:
    pid_t child = -1;
};

// Who holds quennel.lock in startUpJudgesTheLockInTheFolder: no running process, an unrelated
// running process whose pid is written into the lock, or a forked child holding it through
// QLockFile.
enum class LockHolder { Nobody, OtherProgram, CopyOfThisProgram };

// Makes a file immutable, which stops even an administrator from removing it, until the object goes.
class ImmutableFile {
public:
    // The descriptor is opened read only; the inode flags are read, the immutable flag is added
    // with the comma operator, and the result is written back. Each step runs only if the one
    // before succeeded, so made is true only when the flag was really set. Setting it needs the
    // right capability and a file system that supports it; otherwise made is false and the calling
    // test skips.
    explicit ImmutableFile(const QString &path)
        : descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY))
    {
        int flags = 0;
        made = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0
            && (flags |= FS_IMMUTABLE_FL, ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
    }
    ~ImmutableFile()
    {
        // The flag is cleared only when this object set it. An immutable file cannot be removed,
        // so without this the test's folder could not be cleaned up.
        int flags = 0;
        if (made && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        // The descriptor stays open for the object's whole life so the destructor can reach the
        // same inode again.
        if (descriptor >= 0)
            ::close(descriptor);
    }
    ImmutableFile(const ImmutableFile &) = delete;
    ImmutableFile &operator=(const ImmutableFile &) = delete;

    bool made = false;

private:
    int descriptor = -1;
};

// What a start of the program in a process of its own showed and left.
struct StartSeen {
    // Main's return value in the child.
    bool started = false;
    std::vector<test::ScriptedMessageBoxes::Shown> messages;
    // Whether the strength page was visible after the start, which shows the autosaved brainstorm
    // was resumed.
    bool recovered = false;
    qint64 lockHolder = 0; // the process the lock names afterwards, 0 when it names none
};

// Runs inside a forked child. It gives up the test's file-access overrides, calls Main, then
// serialises what happened: started, message count, each text, style and title, then recovered and
// the lock's pid. readStart must read in exactly this order. An empty result means the overrides
// could not be dropped, and the parent treats empty output as a failed run.
QByteArray startInChildAsUser(test::TestPlatform &env, const QString &lockPath)
{
    // From here on the permission bits hold for this process as for any user.
    if (!test::dropFileAccessOverrides())
        return QByteArray();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const bool started = Main();
    out << started << qint32(env.messages.shown.size());
    for (const test::ScriptedMessageBoxes::Shown &shown : env.messages.shown)
        out << shown.text << qint32(shown.style) << shown.title;
    // Starts at 0 so that a lock file getLockInfo cannot read is reported as 0, matching the
    // StartSeen rule.
    qint64 holder = 0;
    QLockFile(lockPath).getLockInfo(&holder, nullptr, nullptr);
    // The && means mainWindow() is only consulted when Main reported a start.
    out << (started && mainWindow().control(QStringLiteral("fraStrength"))->isVisible()) << holder;
    return bytes;
}

// Reads the fields in the order startInChildAsUser wrote them. The loop stops as soon as the
// stream goes bad. Truncated output then yields fewer messages, and the later fields keep their
// defaults, rather than filling from nothing.
StartSeen readStart(const QByteArray &bytes)
{
    StartSeen seen;
    QDataStream in(bytes);
    qint32 count = 0;
    in >> seen.started >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        test::ScriptedMessageBoxes::Shown shown;
        qint32 style = 0;
        in >> shown.text >> style >> shown.title;
        // The style travels as qint32 and is put back into the style field here.
        shown.style = style;
        seen.messages.push_back(shown);
    }
    in >> seen.recovered >> seen.lockHolder;
    return seen;
}

// Compares QPixmap cache keys, so it is true only when the label shows that very pixmap or a
// shared copy of it. An equal-looking but separately built image does not match.
bool showsPicture(const QLabel *face, const QPixmap &picture)
{
    return face->pixmap().cacheKey() == picture.cacheKey();
}

// The gray levels of an option button's indicator or caption as drawn.
QList<int> grayLevels(QRadioButton *option, QStyle::SubElement part)
{
    // The option is set up like the button's own, so the style places the sub-element as it does
    // when painting.
    QStyleOptionButton look;
    look.initFrom(option);
    look.text = option->text();
    // The rectangle is clipped to the button, so every pixel read lies inside the grabbed image.
    // For the same button and text, two calls give lists of equal length that can be compared
    // pixel by pixel.
    const QRect area = option->style()->subElementRect(part, &look, option) & option->rect();
    const QImage shot = option->grab().toImage();
    // Levels run row by row, left to right; an area 12 pixels square would give 144 entries in
    // that order.
    QList<int> levels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            levels.append(qGray(shot.pixel(x, y)));
    return levels;
}


// A lock naming another computer, and what a start asks of it; %lock stands for the lock file's path.
constexpr char farAwayLock[] = "4242\nquennel\nfar-away-pc\n";
// The question expected whenever the lock names another computer; tests replace %lock with the
// lock file's path before comparing.
const QString farAwayQuestion = QStringLiteral(
    "Quennel may already be running from this folder on the computer \"far-away-pc\": the file \"%lock\" says so. "
    "If it is not running there, you can start anyway and take the folder over. Start Quennel anyway?");
} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows its namesake runs once
// each.
class TestAppFrame : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindowShowsOnlyTheSideMenuAtFirst();
    void everySkinnedButtonHasItsCaptionAndToolTip();
    void moduleOptionsStackForPresentQuestionFiles_data();
    void moduleOptionsStackForPresentQuestionFiles();

    void moduleCodeFollowsTheSelectedOption();
    void moduleOptionsShowTheChoiceAndWhetherTheyCanBeChosen();
    void buttonPressAndReleaseFromFaceOrCaption_data();
    void buttonPressAndReleaseFromFaceOrCaption();
    void releaseOffTheButtonStillRunsTheOperation();
    void pressWithoutReleaseKeepsThePressedFace();

    void quitEndsTheProgram();
    void quitAsksBrainstormFirstAndCancelKeepsTheProgram_data();
    void quitAsksBrainstormFirstAndCancelKeepsTheProgram();
    void closingStopsNarrationAndEndsTheProgram();
    void cancelledCloseStillStopsNarration();
    void overviewOpensThePageAndLeavesNarration();
    void printQuestionsStopsNarration();

    void firstStopCreatesTheHiddenHost();
    void playReplacesAndStopSilences();
    void soundOffStopsNarrationOnlyWhenChecked();
    void clickingTheSoundOffWordsDoesNothing();

    void splashClosesAfterOneSecond();
    void splashClosesOnCharacterKeys_data();
    void splashClosesOnCharacterKeys();
    void splashIgnoresClicks();

    void startUpPreparesFoldersAndLoadsTheWindowBeforeTheSplash();
    void startUpWithoutDocumentsFolderUsesTheRoot();
    void startUpMakesADocumentsFolderNotYetCreated();
    void startUpResumesTheAutosavedBrainstormBeforeTheSplash();
    void startUpWithoutQuestionFilesShowsNoModules();
    void startUpTellsOfARecoveredBrainstormWithoutItsQuestions();
    void secondCopyEndsAndLeavesTheAutosaveFilesAlone();
    void startUpRecoversWhenNoRunningCopyHoldsTheFolder_data();
    void startUpRecoversWhenNoRunningCopyHoldsTheFolder();
    void startUpJudgesTheLockInTheFolder_data();
    void startUpJudgesTheLockInTheFolder();
    void startUpPassesTheLockOfAnEndedCopy_data();
    void startUpPassesTheLockOfAnEndedCopy();
    void fileSizeLimitDoesNotEndTheProgram();

private:
    // Rebuilt for every test, so scripted answers, recorded messages, narration calls and endings
    // never carry over between tests.
    std::unique_ptr<test::TestPlatform> env;
};

// Resets the title and separator globals each time, because
// startUpPreparesFoldersAndLoadsTheWindowBeforeTheSplash clears the title and checks that Main
// sets it again.
void TestAppFrame::init()
{
    env = std::make_unique<test::TestPlatform>();
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
}

void TestAppFrame::cleanup()
{
    // The window is unloaded and the overview host deleted before the platform is released, so
    // neither outlives the scripted services it was made over.
    unloadMainWindow();
    delete frmOverview::existing();
    env.reset();
}

// Checks the window as first built: title, separator, size, which widgets are hidden, design
// geometry and stacking order.
void TestAppFrame::mainWindowShowsOnlyTheSideMenuAtFirst()
{
    frmMain f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Quennel"));
    QCOMPARE(f.analyzeFieldSeparator, QStringLiteral("<!-Vorx-!>"));
    QCOMPARE(f.size(), QSize(976, 672));

    for (const char *name : {"fraBrainstorm", "fraAnalyze", "cmdUndo", "cmdRedo", "imgBtnSNormal", "imgBtnLDown"})
        QVERIFY2(!f.control(QString::fromLatin1(name))->isVisibleTo(&f), name);
    for (const char *code : {"Overview", "Brainstorm", "Analyze", "Report", "About", "Quit"})
        QVERIFY2(f.button(QString::fromLatin1(code))->face()->isVisibleTo(&f), code);
    QVERIFY(f.control(QStringLiteral("chkMute"))->isVisibleTo(&f));
    QCOMPARE(f.control<QLabel>(QStringLiteral("Label8"))->text(), QStringLiteral("Sound Off"));
    QVERIFY(!f.control<QCheckBox>(QStringLiteral("chkMute"))->isChecked());

    // Design rectangles at 15 twips per pixel.
    QCOMPARE(f.control(QStringLiteral("fraBrainstorm"))->geometry(), QRect(240, 72, 720, 541));
    // For example, a left edge of 24 pixels corresponds to 360 twips in the design.
    QCOMPARE(f.button(QStringLiteral("Quit"))->face()->geometry(), QRect(24, 568, 174, 33));
    QCOMPARE(f.control(QStringLiteral("picBNext"))->geometry(), QRect(472, 488, 103, 36));
    QCOMPARE(f.control(QStringLiteral("lvBStrength"))->parentWidget()->objectName(), QStringLiteral("fraStrength"));

    // Stage bars lie in front of the pages.
    QWidget *stage = f.control(QStringLiteral("fraBrainstorm"));
    // In Qt a widget's children list follows stacking order, so a larger index means the child is
    // drawn in front of its siblings.
    const QObjectList children = stage->children();
    QVERIFY(children.indexOf(f.control(QStringLiteral("picBNext")))
            > children.indexOf(f.control(QStringLiteral("fraWeakness"))));
    // The first page's own buttons lie behind the pages.
    QVERIFY(children.indexOf(f.control(QStringLiteral("picBtnPrint")))
            < children.indexOf(f.control(QStringLiteral("fraThreats"))));
    const QObjectList analyze = f.control(QStringLiteral("fraAnalyze"))->children();
    QVERIFY(analyze.indexOf(f.control(QStringLiteral("imgBtnAFAdd")))
            < analyze.indexOf(f.control(QStringLiteral("fraAnalyzeThreat"))));
    QVERIFY(analyze.indexOf(f.control(QStringLiteral("picANext")))
            > analyze.indexOf(f.control(QStringLiteral("fraAWeakness"))));
}

// Each expected tooltip is checked on both the face and the caption label, so hovering either part
// shows it. Empty strings mean no tooltip.
void TestAppFrame::everySkinnedButtonHasItsCaptionAndToolTip()
{
    frmMain f;
    const struct {
        const char *code;
        const char *caption;
        const char *toolTip;
    } expected[] = {
        {"Overview", "Overview",
         "Click here to see an overview presentation that will instruct you on the Vorx analysis process."},
        {"Brainstorm", "Brainstorm", "Begin brainstorming and capturing your ideas."},
        {"Analyze", "Analyze",
         "Once you’ve completed your brainstorming, use this section to begin analyzing your ideas."},
        {"Report", "Reports", "Generate a Vorx analysis report."},
        {"Quit", "Quit", "End this session."},
        {"BOpen", "Open Brainstorm File...", "Open a file saved from a previous Brainstorm session"},
        {"Print", "Print Questions...", "Print the questions of the chosen Brainstorming module."},
        {"BBack", "<<Back", ""},
        {"BNext", "Next>>", ""},
        {"BQuit", "Quit", "End this session."},
        {"OAFile", "Open Analyze File...", "Open a file saved from a previous Analyze session."},
        {"ANext", "Next>>", ""},
        {"AFAdd", "Add", "Browse to open a previously saved Brainstorm file."},
        {"AFRemove", "Remove", "Remove highlighted file from the list."},
        {"BSAdd", "Add", "Add this statement to the list below."},
        {"ATEdit", "Edit", "Edit the currently highlighted statement."},
        {"AORemove", "Remove", "Remove the currently highlighted statement."},
    };
    for (const auto &e : expected) {
        const SkinnedButton *button = f.button(QString::fromLatin1(e.code));
        QVERIFY2(button, e.code);
        QCOMPARE(button->caption(), QString::fromUtf8(e.caption));
        QCOMPARE(button->face()->toolTip(), QString::fromUtf8(e.toolTip));
        QCOMPARE(button->label()->toolTip(), QString::fromUtf8(e.toolTip));
    }
    // There are 41 skinned buttons in all. The loop below checks that each of the eight list
    // prefixes has its own Add, Edit and Remove button, which makes 24 of them.
    QCOMPARE(f.findChildren<SkinnedButton *>().size(), 41);
    for (const char *letter : {"BS", "BW", "BO", "BT", "AS", "AW", "AO", "AT"})
        for (const char *verb : {"Add", "Edit", "Remove"})
            QVERIFY(f.button(QString::fromLatin1(letter) + QString::fromLatin1(verb)));
    // Large faces for the side menu and the three wide buttons, small for the rest.
    QVERIFY(showsPicture(f.button(QStringLiteral("BOpen"))->face(), f.faces().largeNormal));
    QVERIFY(showsPicture(f.button(QStringLiteral("BNext"))->face(), f.faces().smallNormal));
}

// Tops are in twips, 360 apart from 3840. Options move up to fill the gaps left by missing files.
// In the "marketing and human resources" row, MP sits at 3840 and HRP at 4200, not at their places
// in the "all five" row, 4200 and 5280.
void TestAppFrame::moduleOptionsStackForPresentQuestionFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("tops");

    QTest::newRow("all five") << allQuestionFiles
                              << QStringList{"optGBS", "optMP", "optSBD", "optPSD", "optHRP"}
                              << QList<int>{3840, 4200, 4560, 4920, 5280};
    QTest::newRow("marketing and human resources") << QStringList{"mpquestions.txt", "hrpquestions.txt"}
                                                   << QStringList{"optMP", "optHRP"} << QList<int>{3840, 4200};
    QTest::newRow("general business only") << QStringList{"gbsquestions.txt"} << QStringList{"optGBS"}
                                           << QList<int>{3840};
    QTest::newRow("none") << QStringList{} << QStringList{} << QList<int>{};
}

// An option is visible exactly when its name is in shown, and no option starts out checked. For a
// shown one, both the twips top and the pixel y are checked; for example 4200 twips gives y = 4200
// / 15 = 280.
void TestAppFrame::moduleOptionsStackForPresentQuestionFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, tops);

    writeQuestionFiles(*env, files);
    frmMain f;
    for (const char *optionName : {"optGBS", "optMP", "optSBD", "optPSD", "optHRP"}) {
        const QString name = QString::fromLatin1(optionName);
        auto *option = f.control<QRadioButton>(name);
        const qsizetype at = shown.indexOf(name);
        QCOMPARE(option->isVisibleTo(f.control(QStringLiteral("fraBrainstorm"))), at >= 0);
        QVERIFY(!option->isChecked());
        if (at >= 0) {
            QCOMPARE(f.topTwips(option), tops.at(at));
            QCOMPARE(option->y(), tops.at(at) / 15);
        }
    }
    // In a Qt button text "&&" shows a single ampersand instead of marking a shortcut letter.
    QCOMPARE(f.control<QRadioButton>(QStringLiteral("optSBD"))->text(), QStringLiteral("Sales && Business Development"));
}

// Clicks Brainstorm first so the module options are on screen and can be grabbed as drawn.
void TestAppFrame::moduleOptionsShowTheChoiceAndWhetherTheyCanBeChosen()
{
    writeQuestionFiles(*env, allQuestionFiles);
    frmMain f;
    f.show();
    QTest::mouseClick(f.button(QStringLiteral("Brainstorm"))->face(), Qt::LeftButton);
    auto *option = f.control<QRadioButton>(QStringLiteral("optMP"));
    QVERIFY(option->isVisible());

    // The chosen module's dot stands out from its circle.
    const QList<int> unchosen = grayLevels(option, QStyle::SE_RadioButtonIndicator);
    QTest::mouseClick(option, Qt::LeftButton);
    QVERIFY(option->isChecked());
    const QList<int> chosen = grayLevels(option, QStyle::SE_RadioButtonIndicator);
    QCOMPARE(chosen.size(), unchosen.size());
    // strongestChange is the largest darkening of any single indicator pixel between unchosen and
    // chosen. More than 120 of 255 levels means the dot clearly stands out.
    int strongestChange = 0;
    for (qsizetype i = 0; i < chosen.size(); ++i)
        strongestChange = qMax(strongestChange, unchosen.at(i) - chosen.at(i));
    QVERIFY2(strongestChange > 120, qPrintable(QString::number(strongestChange)));

    // White captions while the module can be chosen; after a saved session is opened, the options
    // that cannot be changed look dimmed.
    const auto brightest = [](const QList<int> &levels) { return *std::max_element(levels.begin(), levels.end()); };
    QCOMPARE(option->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
    const int enabledCaption = brightest(grayLevels(option, QStyle::SE_RadioButtonContents));
    // A white caption gives at least one pixel brighter than 240.
    QVERIFY(enabledCaption > 240);
    // The options are fixed only for a session whose module's questions are at hand.
    test::writeFile(env->programFolder() + QStringLiteral("/mpquestions.txt"), test::questionFile(1, 1, 1, 1));
    // A saved session holding only a name and the MP module, chosen through the scripted file
    // dialog and then opened with the BOpen button.
    const QString saved = env->scratch(QStringLiteral("saved.bsm"));
    test::writeFile(saved, "<NAME>\r\nBo\r\n</NAME>\r\n<MODULE>\r\nMP\r\n</MODULE>\r\n");
    env->fileDialog.choose(saved);
    QTest::mouseClick(f.button(QStringLiteral("BOpen"))->face(), Qt::LeftButton);
    QVERIFY(!option->isEnabled());
    const int disabledCaption = brightest(grayLevels(option, QStyle::SE_RadioButtonContents));
    // Dimmed means the brightest caption pixel is more than 50 levels below the enabled caption's.
    QVERIFY2(disabledCaption < enabledCaption - 50, qPrintable(QString::number(disabledCaption)));
}

// moduleCode is empty while no option is checked, then reports the code of whichever option was
// checked last.
void TestAppFrame::moduleCodeFollowsTheSelectedOption()
{
    frmMain f;
    QCOMPARE(f.moduleCode(), QString());
    for (const char *code : {"GBS", "HRP", "MP", "PSD", "SBD"}) {
        f.control<QRadioButton>(QStringLiteral("opt") + QLatin1String(code))->setChecked(true);
        QCOMPARE(f.moduleCode(), QString::fromLatin1(code));
    }
}

// Six rows, face or caption crossed with left, right and middle button, so a press with any of the
// three mouse buttons works.
void TestAppFrame::buttonPressAndReleaseFromFaceOrCaption_data()
{
    QTest::addColumn<bool>("onCaption");
    QTest::addColumn<int>("mouseButton");
    for (const bool onCaption : {false, true}) {
        const char *where = onCaption ? "caption" : "face";
        QTest::addRow("%s left", where) << onCaption << int(Qt::LeftButton);
        QTest::addRow("%s right", where) << onCaption << int(Qt::RightButton);
        QTest::addRow("%s middle", where) << onCaption << int(Qt::MiddleButton);
    }
}

// The operation records whether the face was already back to normal while it ran. The face
// therefore has to be reset before the operation runs, not after.
void TestAppFrame::buttonPressAndReleaseFromFaceOrCaption()
{
    QFETCH(bool, onCaption);
    QFETCH(int, mouseButton);

    frmMain f;
    f.show();
    SkinnedButton *button = f.button(QStringLiteral("BNext"));
    int runs = 0;
    bool faceNormalWhileRunning = false;
    button->setOperation([&] {
        ++runs;
        faceNormalWhileRunning = showsPicture(button->face(), f.faces().smallNormal);
    });

    QWidget *target = onCaption ? static_cast<QWidget *>(button->label()) : button->face();
    const auto which = static_cast<Qt::MouseButton>(mouseButton);
    QTest::mousePress(target, which);
    QVERIFY(showsPicture(button->face(), f.faces().smallDown));
    QCOMPARE(runs, 0);
    QTest::mouseRelease(target, which);
    QCOMPARE(runs, 1);
    QVERIFY(faceNormalWhileRunning);
    QVERIFY(showsPicture(button->face(), f.faces().smallNormal));

    // A press on a large side-menu button shows the large pressed picture, not the small one.
    SkinnedButton *large = f.button(QStringLiteral("Overview"));
    QTest::mousePress(onCaption ? static_cast<QWidget *>(large->label()) : large->face(), which);
    QVERIFY(showsPicture(large->face(), f.faces().largeDown));
}

void TestAppFrame::releaseOffTheButtonStillRunsTheOperation()
{
    frmMain f;
    f.show();
    // The button's own operation is replaced, so the release only counts a run and nothing quits.
    SkinnedButton *button = f.button(QStringLiteral("BQuit"));
    int runs = 0;
    button->setOperation([&] { ++runs; });
    QTest::mousePress(button->face(), Qt::LeftButton);
    // The release reaches the control that took the press, wherever the pointer is.
    QTest::mouseRelease(button->face(), Qt::LeftButton, {}, QPoint(-300, -200));
    QCOMPARE(runs, 1);
}

// Pressing the caption and moving away without a release leaves the button pressed, with the
// pressed face shown and the operation not run.
void TestAppFrame::pressWithoutReleaseKeepsThePressedFace()
{
    frmMain f;
    SkinnedButton *button = f.button(QStringLiteral("BSAdd"));
    int runs = 0;
    button->setOperation([&] { ++runs; });
    QTest::mousePress(button->label(), Qt::LeftButton);
    QTest::mouseMove(f.control(QStringLiteral("fraBrainstorm")));
    QVERIFY(button->isPressed());
    QVERIFY(showsPicture(button->face(), f.faces().smallDown));
    QCOMPARE(runs, 0);
}

// With nothing unsaved, Quit asks nothing and ends the program once.
void TestAppFrame::quitEndsTheProgram()
{
    frmMain f;
    QTest::mouseClick(f.button(QStringLiteral("Quit"))->face(), Qt::LeftButton);
    QCOMPARE(env->desktop.endings, 1);
    QVERIFY(env->messages.shown.empty());
    // The narration is not stopped by Quit.
    QVERIFY(!env->players.played().contains(QStringLiteral("STOP")));
}

// Cancel keeps the program and the unsaved flag; No ends it once without saving.
void TestAppFrame::quitAsksBrainstormFirstAndCancelKeepsTheProgram_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<int>("endings");
    QTest::newRow("cancel") << MsgResult::Cancel << 0;
    QTest::newRow("no") << MsgResult::No << 1;
}

void TestAppFrame::quitAsksBrainstormFirstAndCancelKeepsTheProgram()
{
    QFETCH(MsgResult, answer);
    QFETCH(int, endings);

    frmMain f;
    f.brainstormChanged = true;
    env->messages.answer({answer});
    QTest::mouseClick(f.button(QStringLiteral("Quit"))->face(), Qt::LeftButton);
    // Nothing unsaved in the analysis: its question never comes.
    QCOMPARE(env->messages.texts(), QStringList{"Do you want to save changes in brainstorm session?"});
    QCOMPARE(env->desktop.endings, endings);
    // The brainstorm stays marked as changed only when Cancel stopped the quit.
    QCOMPARE(f.brainstormChanged, answer == MsgResult::Cancel);
}

// Closing the window stops the narration, so STOP follows the played movie, and it ends the
// program once without asking anything.
void TestAppFrame::closingStopsNarrationAndEndsTheProgram()
{
    frmMain f;
    f.show();
    playNarration(QStringLiteral("/x/gbs_S1.swf"));
    QVERIFY(f.close());
    QCOMPARE(env->players.played(), (QStringList{"/x/gbs_S1.swf", "STOP"}));
    QCOMPARE(env->desktop.endings, 1);
    QVERIFY(env->messages.shown.empty());
}

// The save question is cancelled, so the close is refused and the window stays, yet STOP has
// already been played.
void TestAppFrame::cancelledCloseStillStopsNarration()
{
    frmMain f;
    f.show();
    f.brainstormChanged = true;
    playNarration(QStringLiteral("/x/gbs_S1.swf"));
    env->messages.answer({MsgResult::Cancel});
    QVERIFY(!f.close());
    QCOMPARE(env->players.played(), (QStringList{"/x/gbs_S1.swf", "STOP"}));
    QCOMPARE(env->messages.shown.size(), size_t(1));
    QVERIFY(f.isVisible());
    QCOMPARE(env->desktop.endings, 0);
}

// Overview hands a web address to the shell and plays no STOP, so the current narration keeps
// running.
void TestAppFrame::overviewOpensThePageAndLeavesNarration()
{
    frmMain f;
    playNarration(QStringLiteral("/x/gbs_S1.swf"));
    QTest::mouseClick(f.button(QStringLiteral("Overview"))->label(), Qt::LeftButton);
    QCOMPARE(env->shell.opened.size(), 1);
    QVERIFY(env->shell.opened.first().startsWith(QStringLiteral("https://")));
    QCOMPARE(env->players.played(), QStringList{"/x/gbs_S1.swf"});
}

// STOP comes before the module check, so it is played even though the missing module stops the
// print with a message.
void TestAppFrame::printQuestionsStopsNarration()
{
    frmMain f;
    playNarration(QStringLiteral("/x/gbs_S1.swf"));
    QTest::mouseClick(f.button(QStringLiteral("Print"))->face(), Qt::LeftButton);
    QCOMPARE(env->players.played(), (QStringList{"/x/gbs_S1.swf", "STOP"}));
    QVERIFY(env->shell.opened.isEmpty());
    // With no module chosen there is nothing to print.
    QCOMPARE(env->messages.texts(), QStringList{"Please select any Vorx analysis type."});
}

// No overview host exists at first. The first stopNarration creates one, hidden and titled, and
// the second reuses it. The players were created once, and each stop loads the STOP movie and then
// plays it.
void TestAppFrame::firstStopCreatesTheHiddenHost()
{
    QVERIFY(!frmOverview::existing());
    stopNarration();
    frmOverview *host = frmOverview::existing();
    QVERIFY(host);
    QVERIFY(!host->isVisible());
    QCOMPARE(host->windowTitle(), QStringLiteral("Vorx Overview"));
    stopNarration();
    QCOMPARE(frmOverview::existing(), host);
    QCOMPARE(env->players.created, 1);
    QCOMPARE(env->players.calls, (QStringList{"movie:STOP", "play", "movie:STOP", "play"}));
}

// A second play follows the first without a stop between them; the final stop is the only STOP
// recorded.
void TestAppFrame::playReplacesAndStopSilences()
{
    playNarration(QStringLiteral("/s/a.swf"));
    playNarration(QStringLiteral("/s/b.swf"));
    stopNarration();
    QCOMPARE(env->players.played(), (QStringList{"/s/a.swf", "/s/b.swf", "STOP"}));
}

// Checking Sound Off stops the narration; unchecking adds nothing to the played list.
void TestAppFrame::soundOffStopsNarrationOnlyWhenChecked()
{
    frmMain f;
    auto *mute = f.control<QCheckBox>(QStringLiteral("chkMute"));
    playNarration(QStringLiteral("/s/a.swf"));
    mute->click();
    QVERIFY(mute->isChecked());
    QCOMPARE(env->players.played(), (QStringList{"/s/a.swf", "STOP"}));
    mute->click();
    QVERIFY(!mute->isChecked());
    // Unchecking resumes nothing.
    QCOMPARE(env->players.played(), (QStringList{"/s/a.swf", "STOP"}));
}

// The Sound Off caption is a plain label: a click on it neither checks the box nor makes any
// player call.
void TestAppFrame::clickingTheSoundOffWordsDoesNothing()
{
    frmMain f;
    f.show();
    QTest::mouseClick(f.control(QStringLiteral("Label8")), Qt::LeftButton);
    QVERIFY(!f.control<QCheckBox>(QStringLiteral("chkMute"))->isChecked());
    QVERIFY(env->players.calls.isEmpty());
}

// The splash's single-shot timer is 1000 ms; exec returns when it fires. Requiring only 900 ms
// allows for timer slack.
void TestAppFrame::splashClosesAfterOneSecond()
{
    frmSplash splash;
    QCOMPARE(splash.size(), QSize(450, 349));
    QVERIFY(splash.Timer1.isActive());
    QCOMPARE(splash.Timer1.interval(), 1000);
    QVERIFY(splash.Timer1.isSingleShot());
    QElapsedTimer clock;
    clock.start();
    splash.exec();
    QVERIFY(clock.elapsed() >= 900);
}

void TestAppFrame::splashClosesOnCharacterKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << int(Qt::Key_A) << "a";
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r";
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b";
}

// A key press that carries text hides the splash and stops its timer, so it cannot fire later.
void TestAppFrame::splashClosesOnCharacterKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&splash, &press);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.Timer1.isActive());
}

// A click and a Shift press, which carries no text, leave the splash up; it still closes through
// its timer within 3000 ms.
void TestAppFrame::splashIgnoresClicks()
{
    frmSplash splash;
    splash.show();
    QTest::mouseClick(&splash, Qt::LeftButton);
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(&splash, &shift);
    QVERIFY(splash.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 3000);
}

// The single-shot at 200 ms runs inside the splash's modal loop, while Main is still waiting, and
// records whether the splash is up and the main window is still hidden.
void TestAppFrame::startUpPreparesFoldersAndLoadsTheWindowBeforeTheSplash()
{
    writeQuestionFiles(*env, allQuestionFiles);
    // The title is cleared so the check below proves that Main sets it.
    modMain::appTitle.clear();
    bool hiddenMainDuringSplash = false;
    bool splashShown = false;
    QTimer::singleShot(200, [&] {
        auto *splash = qobject_cast<frmSplash *>(QApplication::activeModalWidget());
        splashShown = splash && splash->isVisible();
        hiddenMainDuringSplash = !mainWindow().isVisible();
    });
    Main();
    QVERIFY(splashShown);
    QVERIFY(hiddenMainDuringSplash);
    QVERIFY(mainWindow().isVisible());
    QCOMPARE(mainWindow().windowTitle(), QStringLiteral("Quennel"));
    QCOMPARE(modMain::historyFieldSeparator, QStringLiteral("<<!~!>>"));
    QVERIFY(modMain::folderExists(env->programFolder() + QStringLiteral("/System")));
    QCOMPARE(modMain::dataFolder, env->documentsFolder() + QStringLiteral("/My Vorx"));
    QVERIFY(modMain::folderExists(modMain::dataFolder));
    QVERIFY(mainWindow().control(QStringLiteral("optHRP"))->isVisibleTo(mainWindow().control(QStringLiteral("fraBrainstorm"))));
}

// With no documents folder named, the data folder becomes "/My Vorx" at the root. It is removed
// afterwards only if this test created it.
void TestAppFrame::startUpWithoutDocumentsFolderUsesTheRoot()
{
    env->desktop.documents.clear();
    const bool existedBefore = QDir(QStringLiteral("/My Vorx")).exists();
    Main();
    QCOMPARE(modMain::dataFolder, QStringLiteral("/My Vorx"));
    if (!existedBefore)
        QDir().rmdir(QStringLiteral("/My Vorx"));
}

// A desktop may name a documents folder it has not made yet; the file dialogs then still have their home.
void TestAppFrame::startUpMakesADocumentsFolderNotYetCreated()
{
    // Points the documents folder at a subfolder that does not exist yet, so Main has to create it
    // along with "My Vorx" inside it.
    env->desktop.documents = env->documentsFolder() + QStringLiteral("/Documents");
    Main();
    QCOMPARE(modMain::dataFolder, env->desktop.documents + QStringLiteral("/My Vorx"));
    QVERIFY(modMain::folderExists(modMain::dataFolder));
}

// GBS questions are present, so the autosaved GBS brainstorm can be shown. The 200 ms check runs
// during the splash and finds the brainstorm frame and strength page ready, with the one statement
// loaded, while the window is still hidden.
void TestAppFrame::startUpResumesTheAutosavedBrainstormBeforeTheSplash()
{
    test::writeFile(env->programFolder() + QStringLiteral("/gbsquestions.txt"), test::questionFile(2, 1, 1, 1));
    test::writeFile(env->programFolder() + QStringLiteral("/brainstorm.tmp"), autosavedBrainstorm("GBS"));
    bool resumedDuringSplash = false;
    bool hiddenDuringSplash = false;
    QTimer::singleShot(200, [&] {
        frmMain &f = mainWindow();
        hiddenDuringSplash = !f.isVisible();
        resumedDuringSplash = !f.control(QStringLiteral("fraBrainstorm"))->isHidden()
                              && !f.control(QStringLiteral("fraStrength"))->isHidden()
                              && f.lists.lvBStrength.count() == 1;
    });
    Main();
    QVERIFY(hiddenDuringSplash);
    QVERIFY(resumedDuringSplash);
    QVERIFY(mainWindow().control(QStringLiteral("fraStrength"))->isVisible());
}

void TestAppFrame::startUpWithoutQuestionFilesShowsNoModules()
{
    // A read-only System folder counts as missing; creating it again fails and start-up goes on.
    const QString system = env->programFolder() + QStringLiteral("/System");
    // The folder must be newly made here so that its read-only mode is the only reason it cannot
    // be written.
    QVERIFY(QDir().mkdir(system));
    QFile::setPermissions(system, QFile::ReadOwner | QFile::ExeOwner);
    Main();
    QVERIFY(mainWindow().isVisible());
    for (const char *name : {"optGBS", "optMP", "optSBD", "optPSD", "optHRP"})
        QVERIFY(!mainWindow().control(QString::fromLatin1(name))->isVisibleTo(&mainWindow()));
    // Write permission is given back so the scratch folder can be removed after the test.
    QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Its module's questions are gone: nothing of the session shows, so the start says what is kept.
void TestAppFrame::startUpTellsOfARecoveredBrainstormWithoutItsQuestions()
{
    // Questions exist for GBS and MP only, while the autosave names SBD.
    writeQuestionFiles(*env, {"gbsquestions.txt", "mpquestions.txt"});
    test::writeFile(env->programFolder() + QStringLiteral("/brainstorm.tmp"), autosavedBrainstorm("SBD"));
    QVERIFY(Main());
    QCOMPARE(env->messages.shown.size(), size_t(1));
    QCOMPARE(env->messages.shown[0].text,
             QStringLiteral("A brainstorm session was recovered, but the questions of the Sales & Business "
                            "Development module are missing, so it cannot be shown. Its statements are kept until "
                            "you save or discard them: you will be asked when you choose Brainstorm, Analyze or "
                            "Quit."));
    QCOMPARE(env->messages.shown[0].style, 0x30);
    QCOMPARE(env->messages.shown[0].title, QStringLiteral("Quennel"));
    QVERIFY(mainWindow().isVisible());
    QVERIFY(!mainWindow().control(QStringLiteral("fraBrainstorm"))->isVisible());
    // The recovered statements count as unsaved, which is why the message says the user will be
    // asked later.
    QVERIFY(mainWindow().brainstormChanged);
}

void TestAppFrame::secondCopyEndsAndLeavesTheAutosaveFilesAlone()
{
    writeQuestionFiles(*env, allQuestionFiles);
    const QString brainstormTmp = env->programFolder() + QStringLiteral("/brainstorm.tmp");
    const QString analyzeTmp = env->programFolder() + QStringLiteral("/analyze.tmp");
    test::writeFile(brainstormTmp, autosavedBrainstorm("GBS"));
    test::writeFile(analyzeTmp, "<STEP>\r\nAS\r\n</STEP>\r\n");
    // The test process takes the lock itself through its own QLockFile, so Main meets a lock whose
    // process is running.
    QLockFile firstCopy(env->programFolder() + QStringLiteral("/quennel.lock"));
    QVERIFY(firstCopy.tryLock());

    QVERIFY(!Main());

    QCOMPARE(env->messages.shown.size(), size_t(1));
    QCOMPARE(env->messages.shown[0].text,
             QStringLiteral("Quennel is already running from this folder. Please go on in the copy that is running, "
                            "or close it before you start Quennel again."));
    QCOMPARE(env->messages.shown[0].style, 0x30);
    QCOMPARE(env->messages.shown[0].title, QStringLiteral("Quennel"));
    // No window loaded, so nothing recovered; the first copy's files are as it left them.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<frmMain *>(window));
    QCOMPARE(test::readFile(brainstormTmp), autosavedBrainstorm("GBS"));
    QCOMPARE(test::readFile(analyzeTmp), QByteArray("<STEP>\r\nAS\r\n</STEP>\r\n"));
    // Main neither removed nor took over the first copy's lock.
    QVERIFY(firstCopy.isLocked());
}

void TestAppFrame::startUpRecoversWhenNoRunningCopyHoldsTheFolder_data()
{
    QTest::addColumn<bool>("killedCopy");
    QTest::newRow("lock left by a copy that was killed") << true;
    // A file-size limit shorter than the lock's contents: the folder could hold no autosave copy either.
    QTest::newRow("no lock can be made") << false;
}

// The killed-copy row leaves a lock naming a process that no longer exists. Its child takes the
// lock and kills itself, so no destructor removes the file. A child that could not lock returns
// "refused", and the SIGKILL check fails.
void TestAppFrame::startUpRecoversWhenNoRunningCopyHoldsTheFolder()
{
    QFETCH(bool, killedCopy);
    test::writeFile(env->programFolder() + QStringLiteral("/gbsquestions.txt"), test::questionFile(2, 1, 1, 1));
    test::writeFile(env->programFolder() + QStringLiteral("/brainstorm.tmp"), autosavedBrainstorm("GBS"));
    const QString lockPath = env->programFolder() + QStringLiteral("/quennel.lock");
    if (killedCopy) {
        const test::ChildRun copy = test::runInChild([&] {
            QLockFile lock(lockPath);
            if (lock.tryLock())
                raise(SIGKILL);
            return QByteArray("refused");
        });
        QCOMPARE(copy.signal, SIGKILL);
        QVERIFY(QFile::exists(lockPath));
    }

    bool started = false;
    {
        // The limit exists only in the no-lock row and only around Main; the block ends before any
        // file is read back.
        std::optional<test::FileSizeLimit> limit;
        if (!killedCopy)
            limit.emplace(16);
        started = Main();
    }

    QVERIFY(started);
    QVERIFY2(env->messages.shown.empty(), qPrintable(env->messages.texts().join(u'\n')));
    QVERIFY(mainWindow().control(QStringLiteral("fraStrength"))->isVisible());
    QVERIFY(mainWindow().brainstormChanged);
    // This copy now holds the folder, when it can.
    qint64 holder = 0;
    // getLockInfo succeeds only when a lock was made, which the file-size limit prevents. In the
    // killed-copy row the lock now names this test process.
    QCOMPARE(QLockFile(lockPath).getLockInfo(&holder, nullptr, nullptr), killedCopy);
    if (killedCopy)
        QCOMPARE(holder, QCoreApplication::applicationPid());
}

void TestAppFrame::startUpJudgesTheLockInTheFolder_data()
{
    QTest::addColumn<LockHolder>("holder");
    // Written over the lock once its holder runs; %pid and %host stand for the holder's process and this computer.
    QTest::addColumn<QByteArray>("lockContent");
    QTest::addColumn<MsgResult>("answer");
    // %lock and %pid stand for the lock file's path and the holder's process.
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("started");

    const QString otherProgram = QStringLiteral(
        "Quennel may already be running from this folder: the file \"%lock\" names process %pid, which is running "
        "but may be another program or a copy started from another folder. If no copy runs from this folder, you "
        "can start anyway and take the folder over. Start Quennel anyway?");
    const QString refused = QStringLiteral("Quennel is already running from this folder. Please go on in the copy "
                                           "that is running, or close it before you start Quennel again.");
        // Ok is used only as a sentinel meaning that no answer is scripted; the test skips
        // scripting when it sees it.
        const MsgResult none = MsgResult::Ok;

    // A copy that ended between making the lock and writing it, or a file that is no lock of this program.
    QTest::newRow("empty") << LockHolder::Nobody << QByteArray("") << none << QStringList() << true;
    // Bytes that do not parse as a lock are treated like an empty lock: the start goes ahead with
    // no message.
    QTest::newRow("garbled") << LockHolder::Nobody << QByteArray("\x01\xfe not a lock\n\n") << none << QStringList()
                             << true;
    QTest::newRow("another computer, start anyway")
        << LockHolder::Nobody << QByteArray(farAwayLock) << MsgResult::Yes << QStringList{farAwayQuestion} << true;
    QTest::newRow("another computer, leave it")
        << LockHolder::Nobody << QByteArray(farAwayLock) << MsgResult::No << QStringList{farAwayQuestion} << false;
    QTest::newRow("another program running, start anyway")
        << LockHolder::OtherProgram << QByteArray("%pid\nsleep\n%host\n") << MsgResult::Yes
        << QStringList{otherProgram} << true;
    QTest::newRow("another program running, leave it")
        << LockHolder::OtherProgram << QByteArray("%pid\nsleep\n%host\n") << MsgResult::No
        << QStringList{otherProgram} << false;
    // A null QByteArray leaves the child's own lock untouched. The "empty" row passes "", which is
    // empty but not null, and so does overwrite the lock with nothing.
    QTest::newRow("copy of this program") << LockHolder::CopyOfThisProgram << QByteArray() << none
                                          << QStringList{refused} << false;
    // Yes cannot take over a lock that a running process still holds.
    QTest::newRow("another computer named, a copy here holds it")
        << LockHolder::CopyOfThisProgram << QByteArray(farAwayLock) << MsgResult::Yes
        << QStringList{farAwayQuestion, refused} << false;
}

// Sets up the holder, overwrites the lock where the row says so, records the lock's bytes, scripts
// the answer, then compares messages, styles, the result and what was left behind.
void TestAppFrame::startUpJudgesTheLockInTheFolder()
{
    QFETCH(LockHolder, holder);
    QFETCH(QByteArray, lockContent);
    QFETCH(MsgResult, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, started);
    test::writeFile(env->programFolder() + QStringLiteral("/gbsquestions.txt"), test::questionFile(2, 1, 1, 1));
    const QString brainstormTmp = env->programFolder() + QStringLiteral("/brainstorm.tmp");
    test::writeFile(brainstormTmp, autosavedBrainstorm("GBS"));
    const QString lockPath = env->programFolder() + QStringLiteral("/quennel.lock");

    qint64 holderPid = 0;
    QProcess otherProgram;
    std::optional<CopyHoldingTheLock> copy;
    // sleep 600 is a long-running process unrelated to this program; its pid is written into the
    // lock.
    if (holder == LockHolder::OtherProgram) {
        otherProgram.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(otherProgram.waitForStarted());
        holderPid = otherProgram.processId();
    } else if (holder == LockHolder::CopyOfThisProgram) {
        // The forked child holds the lock through QLockFile; a row may still overwrite its
        // contents below.
        copy.emplace(lockPath);
        QVERIFY(copy->holds);
    }
    // replace works on the fetched local copy, putting in the holder's pid (0 when there is none)
    // and this computer's host name.
    if (!lockContent.isNull())
        test::writeFile(lockPath, lockContent.replace("%pid", QByteArray::number(holderPid))
                                      .replace("%host", QSysInfo::machineHostName().toUtf8()));
    const QByteArray lockBefore = test::readFile(lockPath);
    if (answer != MsgResult::Ok)
        env->messages.answer({answer});

    QCOMPARE(Main(), started);

    // Each expected text gets the same substitutions the program is expected to make, the lock
    // path and the holder's pid.
    QStringList expected;
    for (const QString &message : messages)
        expected.append(QString(message)
                            .replace(QStringLiteral("%lock"), lockPath)
                            .replace(QStringLiteral("%pid"), QString::number(holderPid)));
    QCOMPARE(env->messages.texts(), expected);
    for (const test::ScriptedMessageBoxes::Shown &shown : env->messages.shown) {
        const bool asks = shown.text.endsWith(u'?');
        // A question, one ending in '?', shows Yes and No with the second button as default; a
        // plain notice shows only the exclamation style.
        QCOMPARE(shown.style, asks ? MsgStyle::YesNo | MsgStyle::Exclamation | MsgStyle::DefaultButton2
                                   : MsgStyle::Exclamation);
        QCOMPARE(shown.title, QStringLiteral("Quennel"));
    }
    // Every scripted answer must have been used, so a row that scripts Yes fails when its question
    // never came.
    QVERIFY(env->messages.answers_.empty());
    // On a start the lock must now name this test process. On a refusal there is no main window,
    // and the lock and autosave bytes are unchanged.
    if (started) {
        QVERIFY(mainWindow().control(QStringLiteral("fraStrength"))->isVisible());
        qint64 lockHolder = 0;
        QVERIFY(QLockFile(lockPath).getLockInfo(&lockHolder, nullptr, nullptr));
        QCOMPARE(lockHolder, QCoreApplication::applicationPid());
    } else {
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<frmMain *>(window));
        QCOMPARE(test::readFile(lockPath), lockBefore);
        QCOMPARE(test::readFile(brainstormTmp), autosavedBrainstorm("GBS"));
    }
    // Ends the sleep process; for rows that never started it this has nothing to end.
    otherProgram.kill();
    otherProgram.waitForFinished();
}

// othersFile gives the lock to another owner. lockMode and folderMode are octal modes for the lock
// file and the program folder, and immutable sets the file's immutable flag. takenOver says
// whether the started copy ends up holding a new lock.
void TestAppFrame::startUpPassesTheLockOfAnEndedCopy_data()
{
    QTest::addColumn<bool>("othersFile");
    QTest::addColumn<int>("lockMode");
    QTest::addColumn<bool>("immutable");
    QTest::addColumn<int>("folderMode");
    // Written over the lock when not empty; %host stands for this computer.
    QTest::addColumn<QByteArray>("lockContent");
    QTest::addColumn<MsgResult>("answer");
    // %lock and %pid stand for the lock file's path and the ended copy's process.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("takenOver");

    // %1 is filled with the system's error text for the failed removal.
    const QString cannotRemove = QStringLiteral(
        "The file \"%lock\" was left by a copy of Quennel that has ended (process %pid), but it cannot be removed: "
        "%1. Quennel can start anyway, without keeping this folder for itself. Start Quennel anyway?");
    const MsgResult none = MsgResult::Ok;

    // A copy started by an administrator, in a folder the user may change.
    QTest::newRow("another user's lock") << true << 0644 << false << 0700 << QByteArray() << none << QString()
                                         << true << true;
    // The lock's own 0444 mode does not stop its removal from a writable folder.
    QTest::newRow("a lock no one may write") << false << 0444 << false << 0700 << QByteArray() << none << QString()
                                             << true << true;
    QTest::newRow("another user's lock naming another computer, start anyway")
        << true << 0644 << false << 0700 << QByteArray(farAwayLock) << MsgResult::Yes << farAwayQuestion
        << true << true;
    // A 0500 folder allows no removal of entries, so the removal fails with "Permission denied"
    // and the user is asked.
    QTest::newRow("another user's lock in a folder that takes no change, start anyway")
        << true << 0644 << false << 0500 << QByteArray() << MsgResult::Yes
        << cannotRemove.arg(QStringLiteral("Permission denied")) << true << false;
    QTest::newRow("another user's lock in a folder that takes no change, leave it")
        << true << 0644 << false << 0500 << QByteArray() << MsgResult::No
        << cannotRemove.arg(QStringLiteral("Permission denied")) << false << false;
    // The user has chosen to start already.
    QTest::newRow("another user's lock naming another computer in a folder that takes no change, start anyway")
        << true << 0644 << false << 0500 << QByteArray(farAwayLock) << MsgResult::Yes << farAwayQuestion
        << true << false;
    // Nothing tells whose process it names.
    QTest::newRow("another user's lock that cannot be read, start anyway")
        << true << 0600 << false << 0700 << QByteArray() << MsgResult::Yes
        << QStringLiteral("The file \"%lock\" is in the way and cannot be taken over: Permission denied. Quennel "
                          "can start anyway, without keeping this folder for itself. Start Quennel anyway?")
        << true << false;
    // An immutable file cannot be removed even from a writable folder; the failure reads
    // "Operation not permitted".
    QTest::newRow("an immutable lock, start anyway") << false << 0644 << true << 0700 << QByteArray()
                                                     << MsgResult::Yes
                                                     << cannotRemove.arg(QStringLiteral("Operation not permitted"))
                                                     << true << false;
}

// The program runs as an ordinary user here, in a process of its own: an administrator passes over whatever
// keeps a user out.
void TestAppFrame::startUpPassesTheLockOfAnEndedCopy()
{
    QFETCH(bool, othersFile);
    QFETCH(int, lockMode);
    QFETCH(bool, immutable);
    QFETCH(int, folderMode);
    QFETCH(QByteArray, lockContent);
    QFETCH(MsgResult, answer);
    QFETCH(QString, message);
    QFETCH(bool, started);
    QFETCH(bool, takenOver);
    test::writeFile(env->programFolder() + QStringLiteral("/gbsquestions.txt"), test::questionFile(2, 1, 1, 1));
    const QString brainstormTmp = env->programFolder() + QStringLiteral("/brainstorm.tmp");
    test::writeFile(brainstormTmp, autosavedBrainstorm("GBS"));
    const QString lockPath = env->programFolder() + QStringLiteral("/quennel.lock");

    // The child takes the lock and kills itself, leaving a lock that names a process that has
    // ended.
    const test::ChildRun copy = test::runInChild([&] {
        QLockFile lock(lockPath);
        if (lock.tryLock())
            raise(SIGKILL);
        return QByteArray("refused");
    });
    QCOMPARE(copy.signal, SIGKILL);
    qint64 endedCopy = 0;
    // The ended copy's pid is read before any row overwrites the lock, so expected texts can name
    // it.
    QVERIFY(QLockFile(lockPath).getLockInfo(&endedCopy, nullptr, nullptr));
    // isEmpty, not isNull, decides here, so only rows with real content overwrite the stale lock.
    if (!lockContent.isEmpty())
        test::writeFile(lockPath, lockContent.replace("%host", QSysInfo::machineHostName().toUtf8()));
    const QByteArray lockBefore = test::readFile(lockPath);
    const QByteArray path = QFile::encodeName(lockPath);
    // Giving the file to another owner needs administrator rights; without them the row is
    // skipped.
    if (othersFile && ::chown(path.constData(), 65534, 65534) != 0)
        QSKIP("Only an administrator can give a file to another user.");
    test::Modes modes;
    test::setMode(lockPath, mode_t(lockMode));
    std::optional<ImmutableFile> fixed;
    // The immutable flag lasts as long as fixed, which lives to the end of the test, so the
    // child's start meets an immutable lock.
    if (immutable) {
        fixed.emplace(lockPath);
        if (!fixed->made)
            QSKIP("This file system or user cannot make a file immutable.");
    }
    modes.set(env->programFolder(), mode_t(folderMode));
    if (answer != MsgResult::Ok)
        env->messages.answer({answer});

    // Dropping the file-access overrides happens only in the child, so this process keeps the
    // rights it needs to put files and modes back.
    const test::ChildRun run = test::runInChild([&] { return startInChildAsUser(*env, lockPath); });
    QCOMPARE(run.signal, 0);
    // Empty output means the child could not drop its overrides or wrote nothing, so nothing about
    // the start can be checked.
    QVERIFY2(!run.output.isEmpty(), "the start as a user could not be made");
    const StartSeen seen = readStart(run.output);

    QStringList expected;
    // Substitutes the lock path and the ended copy's pid into the fetched message; an empty
    // message means no message is expected.
    if (!message.isEmpty())
        expected.append(message.replace(QStringLiteral("%lock"), lockPath)
                            .replace(QStringLiteral("%pid"), QString::number(endedCopy)));
    QStringList texts;
    for (const test::ScriptedMessageBoxes::Shown &shown : seen.messages)
        texts.append(shown.text);
    QCOMPARE(texts, expected);
    for (const test::ScriptedMessageBoxes::Shown &shown : seen.messages) {
        // Every message these rows expect is a Yes/No question with the second button as default.
        QCOMPARE(shown.style, MsgStyle::YesNo | MsgStyle::Exclamation | MsgStyle::DefaultButton2);
        QCOMPARE(shown.title, QStringLiteral("Quennel"));
    }
    QCOMPARE(seen.started, started);
    // Whenever the start goes ahead, the autosaved brainstorm is shown, so recovered must equal
    // started.
    QCOMPARE(seen.recovered, started);
    // When taken over, the lock names a running process that is not the ended copy. Otherwise its
    // bytes are exactly as before the start.
    if (takenOver) {
        QVERIFY(seen.lockHolder > 0);
        QVERIFY(seen.lockHolder != endedCopy);
    } else {
        QCOMPARE(test::readFile(lockPath), lockBefore);
    }
    // In every row the autosave file is left byte for byte as written.
    QCOMPARE(test::readFile(brainstormTmp), autosavedBrainstorm("GBS"));
}

// Started under "ulimit -f": besides the program's own files, the sound library sizes a shared-memory file
// at the first narration. Past the limit that fails; it must not end the program.
void TestAppFrame::fileSizeLimitDoesNotEndTheProgram()
{
    // A file in the scratch folder that the child sizes after Main has run.
    const QString sharedMemory = env->scratch(QStringLiteral("shared memory"));
    const test::ChildRun run = test::runInChild([&] {
        Main();
        // The limit is set after Main, so only the resize below meets it.
        const test::FileSizeLimit limit(1024);
        QFile file(sharedMemory);
        // 64 << 20 is 67108864 bytes, far past the limit. The child answers "refused" when the
        // file opens and the resize fails, and "sized" otherwise.
        return QByteArray(file.open(QIODevice::ReadWrite) && !file.resize(64 << 20) ? "refused" : "sized");
    });
    // A nonzero signal means the child was ended by a signal, not by returning.
    QVERIFY2(run.signal == 0, qPrintable(QStringLiteral("the program was ended by signal %1").arg(run.signal)));
    QCOMPARE(run.output, QByteArray("refused"));
}

QTEST_MAIN(TestAppFrame)
#include "test_app_frame.moc"
