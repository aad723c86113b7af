/*
 * Tests that a strength statement typed into the box on the first page of the brainstorm or
 * analyze stage, but not yet added, is offered with a Yes/No question before Quit, close, a stage
 * switch or Open goes ahead. Each test gets a fresh scripted window from init, with a question
 * file and two session files ready for the Open buttons. typeOnTheFirstPage then brings the chosen
 * stage to a known state. Message answers and file dialog results are queued before act starts the
 * action. everything() takes a snapshot of lists, history, key counters and changed flags, so a
 * cancelled action can be compared with the state before it. The last test also runs autosave
 * ticks while questions wait and checks the .tmp copy afterwards.
 */
#include "files/analyze_file.h"
#include "files/autosave.h"
#include "files/file_choices.h"
#include "files/session_files.h"
#include "support/list_contents.h"
#include "support/question_fixture.h"
#include "test_analyze_support.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace quennel;

namespace {

// Not blank, so Add would accept it and the question is asked; several checks look for this exact
// text in lists and saved files.
const QString typed = QStringLiteral("Cash reserves");
// Expected as the first message of every offered statement, shown with no title.
const QString addQuestion = QStringLiteral("Do you want to add the answer?");

// The stage whose page on screen holds the typed statement.
struct Stage {
    // Selects which of the two stages the other fields describe.
    bool brainstorm;
    // Object name of the line edit that holds the typed statement.
    const char *box;
    // Object name of the button that addStatement clicks.
    const char *addButton;
    // Pointer to member picking the strength list of this stage out of StatementLists, used as
    // w->f->lists.*list.
    StatementList StatementLists::*list;
    // Pointer to member for the frmMain flag that marks this stage's session as unsaved.
    bool frmMain::*changed;
    // Text of the save prompt that follows a Yes to the add question.
    QString saveChanges;
    // Message shown after a successful save, answered with Ok in the YesSaved case.
    QString completed;
    // Used to name the scratch file chosen in the save dialog.
    QString extension;
};

// The analyze stage's box is txtAStrength, on the fraASSummary page that typeOnTheFirstPage
// reaches.
Stage stage(bool brainstorm)
{
    // The brainstorm stage's box is txtStrength, on the fraStrength frame shown after BNext.
    if (brainstorm)
        return {true, "txtStrength", "BSAdd", &StatementLists::lvBStrength, &frmMain::brainstormChanged,
                QStringLiteral("Do you want to save changes in brainstorm session?"),
                QStringLiteral("Your brainstorming session completed."), QStringLiteral(".bsm")};
    return {false, "txtAStrength", "ASAdd", &StatementLists::lvAStrength, &frmMain::analyzeChanged,
            QStringLiteral("Do you want to save changes in analyze session?"),
            QStringLiteral("Your analyze session completed."), QStringLiteral(".aze")};
}

// Every action that offers the typed statement, by the stage whose page holds it.
const std::pair<bool, const char *> actions[] = {
    {true, "Quit"},  {true, "close"},  {true, "BQuit"},  {true, "Brainstorm"},  {true, "Analyze"},  {true, "BOpen"},
    {false, "Quit"}, {false, "close"}, {false, "AQuit"}, {false, "Brainstorm"}, {false, "Analyze"}, {false, "OAFile"},
};

// YesSaved answers Yes to add, Yes to save and Ok to the completion message. YesCancel answers Yes
// to add, then Cancel at the save question. No declines to add.
enum class Answer { YesSaved, YesCancel, No };

// Where an action is stopped after the statement typed was offered.
enum class StopAt {
    SaveQuestion,        // Yes to add it, Cancel at the save question
    SaveDialog,          // Yes to add it, Yes to save, Cancel in the save dialog
    OpenDialog,          // Yes to add it, No to save, Cancel in the open dialog
    OpenDialogUntyped,   // nothing typed, No to save, Cancel in the open dialog
    FileWithoutSession,  // Yes to add it, No to save, a file of another kind chosen to open
};

} // namespace

// Each test slot gets its own window from init, which cleanup releases.
class TestPendingAnswers : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test slot, so no answer, file or flag carries over between rows.
    void init();
    void cleanup();

    // Data slots build the row tables read by QFETCH in the matching test slot.
    void typedStatementIsOfferedBeforeTheAction_data();
    void typedStatementIsOfferedBeforeTheAction();
    void cancelAtTheOtherStageTakesTheAnswerBack();
    void cancelledOpenDialogPutsTheAnswerBack_data();
    void cancelledOpenDialogPutsTheAnswerBack();
    void blanksAreNoStatementToOffer();
    void stoppedActionLeavesTheAutosaveCopyInStep_data();
    void stoppedActionLeavesTheAutosaveCopyInStep();

private:
    // The stage on its first page with a box, an unchanged session, and the statement typed but not added.
    void typeOnTheFirstPage(const Stage &s);
    // Puts text in the stage's box, clicks Add and checks that the stage's list now holds it; this
    // marks the session changed.
    void addStatement(const Stage &s, const QString &text);
    // "close" goes through the window's close() rather than a button, so the close path is tested
    // as well as the Quit button.
    void act(const QString &action);
    // Judges by visible effect whether the action went ahead, one rule per action name.
    bool wentOn(const QString &action) const;
    // Looks a control up by its Latin-1 object name.
    QLineEdit *box(const char *name) const { return w->f->control<QLineEdit>(QString::fromLatin1(name)); }
    bool hidden(const char *name) const { return w->f->control(QString::fromLatin1(name))->isHidden(); }
    // Every row of every list, the history, the key counters and both changed flags.
    QStringList everything() const;

    // Scripted window with its environment (messages, file dialog, desktop, program folder).
    std::unique_ptr<test::AnalyzeWindow> w;
    // File the open dialog returns for BOpen; its contents let wentOn recognise that the open
    // happened.
    QString brainstormFile;
    // File the open dialog returns for OAFile.
    QString analyzeFile;
};

void TestPendingAnswers::init()
{
    w = std::make_unique<test::AnalyzeWindow>();
    // Written to the program folder before any stage is started, so Brainstorm and Analyze find
    // their questions.
    test::writeFile(w->env->programFolder() + QStringLiteral("/gbsquestions.txt"), test::questionFile(3, 2, 1, 1));
    // What the Open buttons open.
    brainstormFile = w->brainstorm(QStringLiteral("ben.bsm"), {QStringLiteral("Ben"), QStringLiteral("GBS"),
                                                               {QStringLiteral("Own fleet")}, {}, {}, {}});
    // An analyze session with a single strength row; wentOn for OAFile looks for exactly that row.
    analyzeFile = w->env->scratch(QStringLiteral("team.aze"));
    StatementLists lists;
    lists.lvAStrength.add(QStringLiteral("S1"), QStringLiteral("Online reviews"), StrengthIcon);
    // A failed save aborts the test in init, before any action runs.
    QVERIFY(saveAnalyzeData(analyzeFile, false, lists, SessionControls{}));
}

void TestPendingAnswers::cleanup() { w.reset(); }

void TestPendingAnswers::typeOnTheFirstPage(const Stage &s)
{
    // Fills in the name and the GBS option, then BNext shows the strength frame.
    if (s.brainstorm) {
        w->click("Brainstorm");
        box("txtName")->setText(QStringLiteral("Anna"));
        w->f->control<QRadioButton>(QStringLiteral("optGBS"))->setChecked(true);
        w->click("BNext");
        QVERIFY(!hidden("fraStrength"));
    } else {
        // Analyze needs at least one brainstorm file before Next reaches the summary page.
        w->click("Analyze");
        w->addFile(w->brainstorm(QStringLiteral("anna.bsm"), {QStringLiteral("Anna"), QStringLiteral("GBS"),
                                                              {QStringLiteral("Loyal customers")}, {}, {}, {}}));
        w->next();
        QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
    }
    // Both sessions start unchanged, so any save prompt that follows comes only from adding the
    // typed text.
    QVERIFY(!w->f->brainstormChanged && !w->f->analyzeChanged);
    // Typed with key events, so the box's handlers run as they would for a user.
    QTest::keyClicks(box(s.box), typed);
    // Clears the messages from setup, so texts() later lists only those from the action under
    // test.
    w->env->messages.clear();
}

void TestPendingAnswers::addStatement(const Stage &s, const QString &text)
{
    box(s.box)->clear();
    QTest::keyClicks(box(s.box), text);
    w->click(s.addButton);
    QVERIFY(test::textsOf(w->f->lists.*s.list).contains(text));
}

void TestPendingAnswers::act(const QString &action)
{
    if (action == QStringLiteral("close"))
        w->f->close();
    else
        w->click(action.toLatin1().constData());
}

bool TestPendingAnswers::wentOn(const QString &action) const
{
    // desktop.endings counts program ends; Quit and close have gone on when it is exactly 1.
    if (action == QStringLiteral("Quit") || action == QStringLiteral("close"))
        return w->env->desktop.endings == 1;
    // The quit buttons leave their stage by hiding its frame.
    if (action == QStringLiteral("BQuit"))
        return hidden("fraBrainstorm");
    if (action == QStringLiteral("AQuit"))
        return hidden("fraAnalyze");
    // A restarted brainstorm shows its frame with the strength frame hidden and an empty list, so
    // it is a fresh session.
    if (action == QStringLiteral("Brainstorm"))
        return !hidden("fraBrainstorm") && hidden("fraStrength") && w->f->lists.lvBStrength.count() == 0;
    // A restarted analysis is back on the files page with no strengths.
    if (action == QStringLiteral("Analyze"))
        return w->page() == QStringLiteral("files") && w->f->lists.lvAStrength.count() == 0;
    // Ben and "Own fleet" come only from ben.bsm, so seeing them proves BOpen loaded it.
    if (action == QStringLiteral("BOpen"))
        return box("txtName")->text() == QStringLiteral("Ben")
               && test::textsOf(w->f->lists.lvBStrength) == QStringList{"Own fleet"};
    // The only action left here is OAFile; "Online reviews" comes from team.aze.
    return test::textsOf(w->f->lists.lvAStrength) == QStringList{"Online reviews"};
}

QStringList TestPendingAnswers::everything() const
{
    QStringList state;
    // Each list becomes one entry, "name: row;row", so any added or removed row changes the
    // snapshot.
    for (StatementList *list : w->f->lists.all())
        state += list->name() + QStringLiteral(": ") + test::rowsOf(*list).join(u';');
    // Undo and redo records are included, so an added-then-removed statement that left history
    // behind still shows up.
    for (const QString &record : w->f->history.undoHistory)
        state += QStringLiteral("undo: ") + record;
    for (const QString &record : w->f->history.redoHistory)
        state += QStringLiteral("redo: ") + record;
    const KeyCounters &keys = w->f->keys;
    // Key counters are compared too; a taken-back addition must not leave a counter advanced.
    state += QStringLiteral("keys: %1 %2 %3 %4")
                 .arg(keys.strengthKeyCounter)
                 .arg(keys.weaknessKeyCounter)
                 .arg(keys.opportunityKeyCounter)
                 .arg(keys.threatKeyCounter);
    // Both changed flags are part of the snapshot.
    state += QStringLiteral("changed: %1 %2").arg(w->f->brainstormChanged).arg(w->f->analyzeChanged);
    return state;
}

void TestPendingAnswers::typedStatementIsOfferedBeforeTheAction_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::addColumn<QString>("action");
    QTest::addColumn<Answer>("answer");

    const std::pair<Answer, const char *> answers[] = {
        {Answer::YesSaved, "Yes, saved"}, {Answer::YesCancel, "Yes, then Cancel"}, {Answer::No, "No"}};
    // 12 actions times 3 answers gives 36 rows, named for example "analyze page, AQuit: No".
    for (const auto &[brainstorm, action] : actions)
        for (const auto &[answer, name] : answers)
            QTest::addRow("%s page, %s: %s", brainstorm ? "brainstorm" : "analyze", action, name)
                << brainstorm << QString::fromLatin1(action) << answer;
}

// The question Next asks comes first; the save prompt then sees the added statement, and Cancel there leaves
// everything as it was, the typed text in its box.
void TestPendingAnswers::typedStatementIsOfferedBeforeTheAction()
{
    QFETCH(bool, brainstorm);
    QFETCH(QString, action);
    QFETCH(Answer, answer);
    const Stage s = stage(brainstorm);
    typeOnTheFirstPage(s);
    const QStringList before = everything();
    const size_t dialogsBefore = w->env->fileDialog.requests.size();
    // Used only in the YesSaved case, as the file chosen in the save dialog.
    const QString saved = w->env->scratch(QStringLiteral("saved") + s.extension);

    switch (answer) {
    case Answer::YesSaved:
        // Yes to add, Yes to save, Ok to the completion message, and the save dialog gets the
        // scratch file.
        w->env->messages.answer({MsgResult::Yes, MsgResult::Yes, MsgResult::Ok});
        w->env->fileDialog.choose(saved);
        break;
    case Answer::YesCancel:
        w->env->messages.answer({MsgResult::Yes, MsgResult::Cancel});
        break;
    case Answer::No:
        w->env->messages.answer({MsgResult::No});
        break;
    }
    // The file an opening action gets from its open dialog.
    w->env->fileDialog.choose(brainstorm ? brainstormFile : analyzeFile);
    act(action);

    const auto &shown = w->env->messages.shown;
    // Whatever the answer, the add question must come first, before any save prompt.
    QVERIFY(!shown.empty());
    QCOMPARE(shown[0].text, addQuestion);
    QCOMPARE(shown[0].style, MsgStyle::YesNo | MsgStyle::Question);
    QCOMPARE(shown[0].title, QString());
    // Zero means no message box appeared beyond the scripted answers.
    QCOMPARE(w->env->messages.unscripted, 0);
    switch (answer) {
    case Answer::YesSaved:
        // The saved file holds the typed text, so the statement was added before the save prompt
        // wrote the session.
        QCOMPARE(w->env->messages.texts(), (QStringList{addQuestion, s.saveChanges, s.completed}));
        QVERIFY(test::readFile(saved).contains(typed.toUtf8()));
        QVERIFY(wentOn(action));
        break;
    case Answer::YesCancel:
        // After Cancel the Yes to add is undone: the text is back in its box, the snapshot is
        // unchanged, no dialog opened, nothing ended, and the same page is still on screen.
        QCOMPARE(w->env->messages.texts(), (QStringList{addQuestion, s.saveChanges}));
        QCOMPARE(box(s.box)->text(), typed);
        QCOMPARE(everything(), before);
        QCOMPARE(w->env->fileDialog.requests.size(), dialogsBefore);
        QCOMPARE(w->env->desktop.endings, 0);
        QVERIFY(!hidden(s.brainstorm ? "fraBrainstorm" : "fraAnalyze"));
        QVERIFY(!hidden(s.brainstorm ? "fraStrength" : "fraASSummary"));
        break;
    case Answer::No:
        // No discards the typed text: the box is empty, the list lacks it, and the action goes
        // ahead without a save prompt, since the session stayed unchanged.
        QCOMPARE(w->env->messages.texts(), QStringList{addQuestion});
        QVERIFY(box(s.box)->text().isEmpty());
        QVERIFY(!test::textsOf(w->f->lists.*s.list).contains(typed));
        QVERIFY(wentOn(action));
        break;
    }
}

// Added at the brainstorm question and not saved, the statement is taken back when the analysis prompt is
// cancelled.
void TestPendingAnswers::cancelAtTheOtherStageTakesTheAnswerBack()
{
    const Stage s = stage(true);
    typeOnTheFirstPage(s);
    // A changed analysis makes Quit ask about that session as well, after the brainstorm's save
    // prompt.
    w->f->analyzeChanged = true;
    const QStringList before = everything();
    // Yes to add, No to saving the brainstorm, Cancel at the analysis prompt.
    w->env->messages.answer({MsgResult::Yes, MsgResult::No, MsgResult::Cancel});

    w->click("Quit");

    QCOMPARE(w->env->messages.texts(),
             (QStringList{addQuestion, s.saveChanges, QStringLiteral("Do you want to save changes in analyze session?")}));
    QCOMPARE(box(s.box)->text(), typed);
    // Cancelling the second prompt still takes back the statement added at the first one, and both
    // flags return to what they were.
    QCOMPARE(everything(), before);
    QCOMPARE(w->env->desktop.endings, 0);
}

void TestPendingAnswers::cancelledOpenDialogPutsTheAnswerBack_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::addColumn<bool>("add");
    // Four rows: each stage, with or without a Yes to add.
    for (bool brainstorm : {true, false}) {
        QTest::addRow("%s: added, not saved", brainstorm ? "brainstorm" : "analyze") << brainstorm << true;
        QTest::addRow("%s: not added", brainstorm ? "brainstorm" : "analyze") << brainstorm << false;
    }
}

void TestPendingAnswers::cancelledOpenDialogPutsTheAnswerBack()
{
    QFETCH(bool, brainstorm);
    QFETCH(bool, add);
    const Stage s = stage(brainstorm);
    typeOnTheFirstPage(s);
    const QStringList before = everything();
    // With add, Yes to add and No to saving; without, the statement is declined at once.
    if (add)
        w->env->messages.answer({MsgResult::Yes, MsgResult::No});
    else
        w->env->messages.answer({MsgResult::No});
    w->env->fileDialog.cancel();

    w->click(brainstorm ? "BOpen" : "OAFile");

    // Two messages with add (add question, save prompt) and one without.
    QCOMPARE(w->env->messages.texts().size(), add ? 2 : 1);
    // The last dialog asked for was an open dialog, not a save.
    QCOMPARE(w->env->fileDialog.requests.back().save, false);
    // In both rows the typed text is back in the box and the snapshot is unchanged once the open
    // dialog is cancelled.
    QCOMPARE(box(s.box)->text(), typed);
    QCOMPARE(everything(), before);
}

// Blanks would be refused by Add: there is nothing to keep, so the program ends without a question.
void TestPendingAnswers::blanksAreNoStatementToOffer()
{
    // Puts the brainstorm stage in the usual starting state, then replaces the typed text with
    // blanks.
    typeOnTheFirstPage(stage(true));
    box("txtStrength")->setText(QStringLiteral("   "));
    w->click("Quit");
    // No question at all, and the program ends once.
    QVERIFY(w->env->messages.shown.empty());
    QCOMPARE(w->env->desktop.endings, 1);
}

void TestPendingAnswers::stoppedActionLeavesTheAutosaveCopyInStep_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::addColumn<QString>("action");
    QTest::addColumn<StopAt>("stopAt");
    QTest::addColumn<bool>("changedBefore");

    const std::pair<StopAt, const char *> stops[] = {
        {StopAt::SaveQuestion, "Cancel at the save question"},
        {StopAt::SaveDialog, "Cancel in the save dialog"},
        {StopAt::OpenDialog, "No, Cancel in the open dialog"},
        {StopAt::OpenDialogUntyped, "nothing typed, No, Cancel in the open dialog"},
        {StopAt::FileWithoutSession, "No, a file of another kind"},
    };
    // 10 non-opening actions get 2 stops times 2 states, 40 rows; BOpen and OAFile get 9 rows each
    // (the untyped stop only when changed), 58 rows in all.
    for (const auto &[brainstorm, action] : actions) {
        // Only these two actions show an open dialog, so only they can stop at one.
        const bool opens = qstrcmp(action, "BOpen") == 0 || qstrcmp(action, "OAFile") == 0;
        for (const auto &[stopAt, name] : stops) {
            const bool atOpen = stopAt != StopAt::SaveQuestion && stopAt != StopAt::SaveDialog;
            if (atOpen && !opens)
                continue;
            for (bool changedBefore : {false, true}) {
                // Untyped and unchanged, there is nothing to ask about.
                if (stopAt == StopAt::OpenDialogUntyped && !changedBefore)
                    continue;
                QTest::addRow("%s page, %s, %s: %s", brainstorm ? "brainstorm" : "analyze",
                              changedBefore ? "changed" : "unchanged", action, name)
                    << brainstorm << QString::fromLatin1(action) << stopAt << changedBefore;
            }
        }
    }
}

// Whatever the copy held before, and whatever a tick copied while a question waited, it ends holding the
// session on screen, or is gone when that holds nothing unsaved.
void TestPendingAnswers::stoppedActionLeavesTheAutosaveCopyInStep()
{
    QFETCH(bool, brainstorm);
    QFETCH(QString, action);
    QFETCH(StopAt, stopAt);
    QFETCH(bool, changedBefore);
    const Stage s = stage(brainstorm);
    typeOnTheFirstPage(s);
    // A changed session: "Own website" is added, then the typed text is entered again for the
    // question.
    if (changedBefore) {
        addStatement(s, QStringLiteral("Own website"));
        QTest::keyClicks(box(s.box), typed);
    }
    // With the box empty there is no add question; only the save prompt for the changed session
    // comes before the open dialog.
    if (stopAt == StopAt::OpenDialogUntyped)
        box(s.box)->clear();
    // Ticks come every 30 seconds, also while a question waits for its answer.
    TimerAutoSave_Timer(*w->f);
    // A tick for each message shown, so the copy may be written while a just-added statement is
    // still in the list.
    w->env->messages.whileShown = [this](const test::ScriptedMessageBoxes::Shown &) { TimerAutoSave_Timer(*w->f); };
    switch (stopAt) {
    case StopAt::SaveQuestion:
        // Yes to add, then Cancel at the save prompt.
        w->env->messages.answer({MsgResult::Yes, MsgResult::Cancel});
        break;
    case StopAt::SaveDialog:
        // Yes to add, Yes to save, then the save dialog is cancelled.
        w->env->messages.answer({MsgResult::Yes, MsgResult::Yes});
        w->env->fileDialog.cancel();
        break;
    case StopAt::OpenDialog:
        // Yes to add, No to save, then the open dialog is cancelled.
        w->env->messages.answer({MsgResult::Yes, MsgResult::No});
        w->env->fileDialog.cancel();
        break;
    case StopAt::OpenDialogUntyped:
        w->env->messages.answer({MsgResult::No});
        w->env->fileDialog.cancel();
        break;
    // A plain text file chosen to open; after Yes and No, the message that follows is answered
    // with Ok.
    case StopAt::FileWithoutSession: {
        const QString minutes = w->env->scratch(QStringLiteral("minutes.txt"));
        test::writeFile(minutes, "Minutes of the meeting\r\n");
        w->env->messages.answer({MsgResult::Yes, MsgResult::No, MsgResult::Ok});
        w->env->fileDialog.choose(minutes);
        break;
    }
    }

    act(action);

    // Every scripted answer was used, and no unscripted message appeared.
    QCOMPARE(w->env->messages.unscripted, 0);
    QVERIFY(w->env->messages.answers_.empty());
    // At every stop the statement added for the question has been taken back.
    QVERIFY(!test::textsOf(w->f->lists.*s.list).contains(typed));
    // The changed flag is back to its value before the action.
    QCOMPARE((*w->f).*s.changed, changedBefore);
    const QString copy = s.brainstorm ? fileChoices::brainstormAutosavePath() : fileChoices::analyzeAutosavePath();
    const QStringList copies = QDir(w->env->programFolder()).entryList({QStringLiteral("*.tmp")}, QDir::Files);
    // Only this stage's autosave copy is left in the program folder when the session is changed,
    // and no .tmp file when it is not.
    QCOMPARE(copies, changedBefore ? QStringList{QFileInfo(copy).fileName()} : QStringList());
    if (changedBefore) {
        // The copy must match, byte for byte, a save of the session on screen written to a scratch
        // file, so no tick left the taken-back statement in it.
        const QString session = w->env->scratch(QStringLiteral("session.tmp"));
        QVERIFY(s.brainstorm ? saveBrainstormData(*w->f, session, true) : saveAnalyzeData(*w->f, session, true));
        QCOMPARE(test::readFile(copy), test::readFile(session));
    }
}

// Creates the application and runs every private slot as a test, calling init and cleanup around
// each row.
QTEST_MAIN(TestPendingAnswers)
#include "test_pending_answers.moc"
