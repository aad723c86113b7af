// A session the user saved or let go never comes back at a later start, also where the program folder
// keeps its autosave copy. The test runs with an ordinary user's rights, root included.
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/autosave.h"
#include "files/question_files.h"
#include "support/file_rights.h"
#include "support/question_fixture.h"
#include "support/test_platform.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cerrno>
#include <utility>

using namespace quennel;

namespace {

constexpr int copyKeptStyle = 0x30;

// The system's own writes, except that the next resize fails with the error set for it.
class FailingResize final : public FileWrites {
public:
    int resizeError = 0;

    int reserve(int descriptor, qint64 size) override { return real().reserve(descriptor, size); }
    qint64 writeAt(int descriptor, const char *data, qint64 size, qint64 offset) override
    {
        return real().writeAt(descriptor, data, size, offset);
    }
    int resize(int descriptor, qint64 size) override
    {
        return resizeError ? std::exchange(resizeError, 0) : real().resize(descriptor, size);
    }
    int sync(int descriptor) override { return real().sync(descriptor); }

private:
    static FileWrites &real() { return systemFileWrites(); }
};

enum class Ending { Discarded, Saved };

QString copyKeptText(const QString &file)
{
    return "Could not remove the autosave file \"" + QDir::toNativeSeparators(file)
           + "\".\nInput/output error.\nThe session it holds will be recovered at the next start. "
             "Delete the file to prevent that.";
}

const QByteArray openedAnalysis = "<MODULE>\r\nGBS\r\n</MODULE>\r\n"
                                  "<STRENGTH>\r\nS1<!-Vorx-!>[Anna]: <!-Vorx-!>Loyal customers\r\n</STRENGTH>\r\n"
                                  "<WEAKNESS>\r\n</WEAKNESS>\r\n<OPPORTUNITY>\r\n</OPPORTUNITY>\r\n"
                                  "<THREATS>\r\n</THREATS>\r\n<OPPORTUNITYMAPPING>\r\n</OPPORTUNITYMAPPING>\r\n"
                                  "<THREATMAPPING>\r\n</THREATMAPPING>\r\n";

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestAutosaveRemoval : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sessionLetGoIsNotResumed_data();
    void sessionLetGoIsNotResumed();
    void emptiedBrainstormCopyLetsTheAnalysisResume();
    void emptiedCopyTakesTheNextSession();
    void copyThatCannotBeEmptiedIsReportedOnce_data();
    void copyThatCannotBeEmptiedIsReportedOnce();

private:
    std::unique_ptr<test::TestPlatform> env;
    std::unique_ptr<frmMain> f;
    FailingResize writes;

    // Starts the program, as the next run does.
    void start()
    {
        f.reset();
        f = std::make_unique<frmMain>();
    }
    QString copy(bool brainstorm) const
    {
        return modMain::joinPath(env->programFolder(), brainstorm ? "brainstorm.tmp" : "analyze.tmp");
    }
    void press(const char *code) { QTest::mouseClick(f->button(QString::fromLatin1(code))->face(), Qt::LeftButton); }
    // Types the statement on the first page of the stage and adds it.
    void addStatement(bool brainstorm, const QString &text)
    {
        f->control<QLineEdit>(brainstorm ? "txtStrength" : "txtAStrength")->setText(text);
        press(brainstorm ? "BSAdd" : "ASAdd");
    }
    // A new session of the stage, through the side menu, on its first page with one statement added.
    void newSession(bool brainstorm);
    void verifyNothingResumed();
};

void TestAutosaveRemoval::initTestCase()
{
    if (!test::dropFileAccessOverrides())
        QSKIP("This system does not let the test give up an administrator's file rights.");
}

void TestAutosaveRemoval::init()
{
    env = std::make_unique<test::TestPlatform>();
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
    modMain::dataFolder = env->documentsFolder();
    modMain::moduleQuestions = {};
    test::writeFile(modMain::joinPath(env->programFolder(), "gbsquestions.txt"), test::questionFile(2, 2, 2, 2));
    test::writeFile(env->scratch("opened.aze"), openedAnalysis);
    writes = FailingResize();
    platform().fileWrites = &writes;
    start();
}

void TestAutosaveRemoval::cleanup()
{
    f.reset();
    delete frmOverview::existing();
    env.reset();
}

void TestAutosaveRemoval::newSession(bool brainstorm)
{
    if (brainstorm) {
        press("Brainstorm");
        f->control<QLineEdit>("txtName")->setText(QStringLiteral("Anna"));
        f->control<QRadioButton>("optGBS")->setChecked(true);
        press("BNext");
    } else {
        press("Analyze");
        env->fileDialog.choose(env->scratch("opened.aze"));
        press("OAFile");
    }
    addStatement(brainstorm, QStringLiteral("Strong brand"));
    QVERIFY(brainstorm ? f->brainstormChanged : f->analyzeChanged);
}

void TestAutosaveRemoval::verifyNothingResumed()
{
    QVERIFY(f->control("fraBrainstorm")->isHidden());
    QVERIFY(f->control("fraAnalyze")->isHidden());
    QVERIFY(!f->brainstormChanged);
    QVERIFY(!f->analyzeChanged);
    QVERIFY(env->messages.shown.empty());
}

void TestAutosaveRemoval::sessionLetGoIsNotResumed_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::addColumn<Ending>("ending");
    for (const bool brainstorm : {true, false}) {
        const char *stage = brainstorm ? "brainstorm" : "analyze";
        QTest::addRow("%s discarded at Quit", stage) << brainstorm << Ending::Discarded;
        QTest::addRow("%s saved at Quit", stage) << brainstorm << Ending::Saved;
    }
}

// The copy was made before the folder stopped taking new files; the ticks since write it in place.
void TestAutosaveRemoval::sessionLetGoIsNotResumed()
{
    QFETCH(bool, brainstorm);
    QFETCH(Ending, ending);
    newSession(brainstorm);
    TimerAutoSave_Timer(*f);
    test::Modes modes;
    modes.set(env->programFolder(), 0555);
    addStatement(brainstorm, QStringLiteral("Quick to adapt"));
    TimerAutoSave_Timer(*f);
    QVERIFY(test::readFile(copy(brainstorm)).contains("Quick to adapt"));
    env->messages.clear();

    env->messages.answer({ending == Ending::Saved ? MsgResult::Yes : MsgResult::No});
    if (ending == Ending::Saved)
        env->fileDialog.choose(env->scratch(brainstorm ? "team.bsm" : "team.aze"));
    press("Quit");

    QCOMPARE(env->desktop.endings, 1);
    QCOMPARE(env->messages.shown.size(), size_t(ending == Ending::Saved ? 2 : 1));

    env->messages.clear();
    start();
    verifyNothingResumed();
    // The folder kept the file, emptied.
    QVERIFY(QFileInfo(copy(brainstorm)).exists());
    QCOMPARE(QFileInfo(copy(brainstorm)).size(), 0);
}

// A brainstorm copy that was emptied is no copy: an analysis the program could not save in time comes back.
void TestAutosaveRemoval::emptiedBrainstormCopyLetsTheAnalysisResume()
{
    test::writeFile(copy(true), QByteArray());
    test::writeFile(copy(false), "<STEP>\r\nAO\r\n</STEP>\r\n" + openedAnalysis);
    test::Modes modes;
    modes.set(env->programFolder(), 0555);

    start();

    QVERIFY(f->control("fraBrainstorm")->isHidden());
    QVERIFY(!f->control("fraAnalyze")->isHidden());
    QVERIFY(f->analyzeChanged);
    QCOMPARE(f->lists.lvAStrength.count(), 1);
}

// Autosave goes on after a discard: the emptied file holds the next session, which a crash leaves for the
// next start.
void TestAutosaveRemoval::emptiedCopyTakesTheNextSession()
{
    newSession(true);
    TimerAutoSave_Timer(*f);
    test::Modes modes;
    modes.set(env->programFolder(), 0555);
    env->messages.answer({MsgResult::No});
    newSession(true);
    QCOMPARE(QFileInfo(copy(true)).size(), 0);

    TimerAutoSave_Timer(*f);
    start();

    QVERIFY(!f->control("fraBrainstorm")->isHidden());
    QVERIFY(f->brainstormChanged);
    QCOMPARE(f->lists.lvBStrength.count(), 1);
    QCOMPARE(env->messages.texts(), QStringList{QStringLiteral("Do you want to save changes in brainstorm session?")});
}

void TestAutosaveRemoval::copyThatCannotBeEmptiedIsReportedOnce_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::newRow("brainstorm") << true;
    QTest::newRow("analyze") << false;
}

// The disk fails as the copy is emptied: the user hears which file stays, and hears it once in the run,
// however often a session is let go after that.
void TestAutosaveRemoval::copyThatCannotBeEmptiedIsReportedOnce()
{
    QFETCH(bool, brainstorm);
    const QString file = copy(brainstorm);
    newSession(brainstorm);
    TimerAutoSave_Timer(*f);
    test::Modes modes;
    modes.set(env->programFolder(), 0555);
    env->messages.clear();

    writes.resizeError = EIO;
    env->messages.answer({MsgResult::No});
    newSession(brainstorm);

    QCOMPARE(env->messages.shown.size(), size_t(2));
    QCOMPARE(env->messages.shown[1].text, copyKeptText(file));
    QCOMPARE(env->messages.shown[1].style, copyKeptStyle);
    QCOMPARE(env->messages.shown[1].title, QStringLiteral("Quennel"));

    TimerAutoSave_Timer(*f);
    env->messages.clear();
    writes.resizeError = EIO;
    env->messages.answer({MsgResult::No});
    press("Quit");

    QCOMPARE(env->messages.shown.size(), size_t(1));
    QCOMPARE(env->desktop.endings, 1);
    QVERIFY(QFileInfo(file).size() > 0);
}

QTEST_MAIN(TestAutosaveRemoval)
#include "test_autosave_removal.moc"
