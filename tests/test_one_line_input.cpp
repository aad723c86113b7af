// What reaches the one-line boxes (the name, the eight statement entry boxes and the edit dialog's box) by
// pasting, by a middle click and by dropping, and what the files then hold.
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/skinned_button.h"
#include "files/session_files.h"
#include "lists/frm_edit.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace quennel;

namespace {

// Four brainstorm boxes and their four analyze counterparts (the ones with an A). Data rows are
// named after these and loop over them.
const char *const statementBoxes[] = {"txtStrength",  "txtWeakness",  "txtOpportunity",  "txtThreat",
                                      "txtAStrength", "txtAWeakness", "txtAOpportunity", "txtAThreat"};

// Data rows store these as int, and the test casts back with Entry(entry).
enum class Entry { CtrlV, ShiftInsert, ContextMenu, MiddleClick, Drop };

// The primary selection of an X11 desktop, which the offscreen platform does not keep.
class ScriptedSelection final : public PrimarySelection {
public:
    // Reports whatever the test set. supported turns middle-click pasting on or off, and selected
    // is the text such a click pastes.
    bool isSupported() const override { return supported; }
    QString text() const override { return selected; }

    bool supported = true;
    QString selected;
};

// One shared instance. init resets it and installs it as the platform's selection before each
// test, so a test only needs to set its fields.
ScriptedSelection x11Selection;

// Brings text into the box the way a user does, at the cursor.
void enter(QLineEdit *box, const QString &text, Entry entry)
{
    // Each case acts out a real gesture. The keyboard and menu pastes go through the clipboard, a
    // middle click uses the scripted selection, and a drop sends a drag-enter and then a drop
    // carrying text MIME data.
    switch (entry) {
    case Entry::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    // The menu is opened by a real context-menu event. Its Paste entry is found by the &Paste text
    // prefix, so the box's menu must label its paste action that way.
    case Entry::ContextMenu: {
        QGuiApplication::clipboard()->setText(text);
        const QPoint point = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, box->mapToGlobal(point));
        QApplication::sendEvent(box, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        const auto paste = std::find_if(actions.cbegin(), actions.cend(),
                                        [](const QAction *a) { return a->text().startsWith(u"&Paste"); });
        QVERIFY(paste != actions.cend());
        (*paste)->trigger();
        // The menu is closed at once, so no popup is still active for the next step.
        menu->close();
        break;
    }
    case Entry::MiddleClick:
        x11Selection.selected = text;
        // Beyond the end of the text, so it lands at the end.
        QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 1, box->height() / 2));
        break;
    case Entry::Drop: {
        QMimeData data;
        data.setText(text);
        // Dropped beyond the end of the text, so it lands at the end.
        const QPoint point(box->width() - 1, box->height() / 2);
        // The enter goes first, as in a real drag, so the box can accept the drag before the drop
        // arrives.
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &drop);
        break;
    }
    }
}

// The main window with the page of the box on screen.
struct Window {
    // Shows the main window. box() then shows every ancestor of the requested box up to the
    // window, so a box on a page that is not current still becomes visible and takes input.
    Window() { f.show(); }

    QLineEdit *box(const QString &name)
    {
        auto *box = f.control<QLineEdit>(name);
        for (QWidget *w = box; w != &f; w = w->parentWidget())
            w->show();
        return box;
    }

    frmMain f;
};

// A named box, on the main window or in the edit dialog, shown as the user meets it.
struct BoxUnderTest {
    // w is built first, then dialog with w.f as its parent, then target, in declaration order, so
    // that order must not change. For txtEdit, target points into the dialog, and only then is the
    // dialog shown.
    explicit BoxUnderTest(const QString &name)
        : target(name == u"txtEdit" ? dialog.txtEdit : w.box(name))
    {
        if (name == u"txtEdit")
            dialog.show();
    }

    Window w;
    frmEdit dialog{w.f};
    QLineEdit *target;
};

} // namespace

class TestOneLineInput : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyBoxTakesAPasteOnOneLine_data();
    void everyBoxTakesAPasteOnOneLine();
    void pasteIsUndoneAndRedoneAsOneStep_data();
    void pasteIsUndoneAndRedoneAsOneStep();
    void eachLineBreakBecomesOneSpace_data();
    void eachLineBreakBecomesOneSpace();
    void joinedPasteFillsTheBoxToItsLimit_data();
    void joinedPasteFillsTheBoxToItsLimit();
    void middleClickPastesNothingWithoutASelection();
    void nameBoxRefusesPastedFileNameCharacters_data();
    void nameBoxRefusesPastedFileNameCharacters();
    void textPutInByTheProgramIsShownAsItIs();
    void pastedStatementIsSavedAsOne_data();
    void pastedStatementIsSavedAsOne();
    void pastedEditKeepsTheStatementOnOneLine();

private:
    std::unique_ptr<test::TestPlatform> env;
};

void TestOneLineInput::init()
{
    // The platform is made first. Then the globals that the windows and save code read, including
    // the history field separator, are set again, and the scripted selection is cleared and
    // installed on the new platform.
    env = std::make_unique<test::TestPlatform>();
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
    x11Selection = {};
    platform().selection = &x11Selection;
}

void TestOneLineInput::cleanup() { env.reset(); }

void TestOneLineInput::everyBoxTakesAPasteOnOneLine_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("entry");

    // Ctrl+V runs on every box. The other gestures run on a sample of boxes that includes the
    // dialog's.
    QTest::newRow("txtName") << "txtName" << int(Entry::CtrlV);
    for (const char *box : statementBoxes)
        QTest::newRow(box) << box << int(Entry::CtrlV);
    QTest::newRow("txtEdit") << "txtEdit" << int(Entry::CtrlV);
    QTest::newRow("txtName, Shift+Insert") << "txtName" << int(Entry::ShiftInsert);
    QTest::newRow("txtStrength, Shift+Insert") << "txtStrength" << int(Entry::ShiftInsert);
    QTest::newRow("txtName, context menu") << "txtName" << int(Entry::ContextMenu);
    QTest::newRow("txtName, middle click") << "txtName" << int(Entry::MiddleClick);
    QTest::newRow("txtOpportunity, middle click") << "txtOpportunity" << int(Entry::MiddleClick);
    QTest::newRow("txtAWeakness, middle click") << "txtAWeakness" << int(Entry::MiddleClick);
    QTest::newRow("txtEdit, middle click") << "txtEdit" << int(Entry::MiddleClick);
    QTest::newRow("txtEdit, context menu") << "txtEdit" << int(Entry::ContextMenu);
    QTest::newRow("txtName, dropped") << "txtName" << int(Entry::Drop);
    QTest::newRow("txtAThreat, dropped") << "txtAThreat" << int(Entry::Drop);
    QTest::newRow("txtEdit, dropped") << "txtEdit" << int(Entry::Drop);
}

void TestOneLineInput::everyBoxTakesAPasteOnOneLine()
{
    QFETCH(QString, box);
    QFETCH(int, entry);

    BoxUnderTest boxUnderTest(box);
    QLineEdit *target = boxUnderTest.target;
    QTest::keyClicks(target, QStringLiteral("Ann "));
    // The paste mixes CR LF, LF, CR, U+2028 and U+2029. Each counts as one break and becomes one
    // space, so "Lee\r\nand" turns into "Lee and", inserted after the typed "Ann ".
    enter(target, QStringLiteral("Lee\r\nand\nco\rltd\u2028of\u2029Leeds"), Entry(entry));
    QCOMPARE(target->text(), QStringLiteral("Ann Lee and co ltd of Leeds"));
}

void TestOneLineInput::pasteIsUndoneAndRedoneAsOneStep_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("selectTyped");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QStringList>("undone"); // the text at the end, then after each undo

    const int ctrlV = int(Entry::CtrlV);
    // Each row lists the final text, then the text after each undo, back to empty. A paste, with
    // its breaks already turned into spaces, is always one undo step, kept apart from typing
    // before and after it.
    QTest::newRow("txtEdit, into an empty box") << "txtEdit" << ctrlV << "" << false << "PAS\nTE" << ""
                                                << QStringList{"PAS TE", ""};
    QTest::newRow("txtEdit, after typing") << "txtEdit" << ctrlV << "Ann " << false << "Lee\r\nLtd" << ""
                                           << QStringList{"Ann Lee Ltd", "Ann ", ""};
    QTest::newRow("txtEdit, typed on after it") << "txtEdit" << ctrlV << "Ann " << false << "Lee\nLtd" << " plc"
                                                << QStringList{"Ann Lee Ltd plc", "Ann Lee Ltd", "Ann ", ""};
    QTest::newRow("txtEdit, over the typed text") << "txtEdit" << ctrlV << "Ann" << true << "Bo\nb" << ""
                                                  << QStringList{"Bo b", "Ann", ""};
    QTest::newRow("txtEdit, context menu") << "txtEdit" << int(Entry::ContextMenu) << "Ann " << false << "Lee\nLtd"
                                           << "" << QStringList{"Ann Lee Ltd", "Ann ", ""};
    QTest::newRow("txtEdit, dropped") << "txtEdit" << int(Entry::Drop) << "" << false << "PAS\nTE" << ""
                                      << QStringList{"PAS TE", ""};
    QTest::newRow("txtStrength, Shift+Insert") << "txtStrength" << int(Entry::ShiftInsert) << "Ann " << false
                                               << "Lee\nLtd" << "" << QStringList{"Ann Lee Ltd", "Ann ", ""};
    const int middleClick = int(Entry::MiddleClick);
    QTest::newRow("txtName, middle click") << "txtName" << middleClick << "Ann " << false << "Lee\r\nLtd" << ""
                                           << QStringList{"Ann Lee Ltd", "Ann ", ""};
    QTest::newRow("txtStrength, middle click, typed on after it")
        << "txtStrength" << middleClick << "Ann " << false << "Lee\nLtd" << " plc"
        << QStringList{"Ann Lee Ltd plc", "Ann Lee Ltd", "Ann ", ""};
    QTest::newRow("txtAThreat, middle click into an empty box") << "txtAThreat" << middleClick << "" << false
                                                                << "PAS\nTE" << "" << QStringList{"PAS TE", ""};
    // A middle click pastes where it points and leaves the selected text in place.
    QTest::newRow("txtEdit, middle click beside the selected text")
        << "txtEdit" << middleClick << "Ann" << true << "Bo\nb" << "" << QStringList{"AnnBo b", "Ann", ""};
    QTest::newRow("txtAThreat") << "txtAThreat" << ctrlV << "Ann " << false << "Lee\u2029Ltd" << ""
                                << QStringList{"Ann Lee Ltd", "Ann ", ""};
    // The name box removes its refused characters within the same single paste step, so one undo
    // still takes the whole paste away.
    QTest::newRow("txtName, refused characters") << "txtName" << ctrlV << "Ann " << false << "Lee\n<Ltd>" << ""
                                                 << QStringList{"Ann Lee Ltd", "Ann ", ""};
}

void TestOneLineInput::pasteIsUndoneAndRedoneAsOneStep()
{
    QFETCH(QString, box);
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(bool, selectTyped);
    QFETCH(QString, pasted);
    QFETCH(QString, typedAfter);
    QFETCH(QStringList, undone);

    BoxUnderTest boxUnderTest(box);
    QLineEdit *target = boxUnderTest.target;
    QTest::keyClicks(target, typed);
    // Shift+Home selects from the cursor back to the start, which is all of the typed text.
    if (selectTyped)
        QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
    enter(target, pasted, Entry(entry));
    QTest::keyClicks(target, typedAfter);
    QCOMPARE(target->text(), undone.first());

    // The keys of the platform's own undo and redo (Ctrl+Z and Ctrl+Y or Ctrl+Shift+Z).
    for (qsizetype step = 1; step < undone.size(); ++step) {
        // Undo walks the list forward; redo then walks back from the second-to-last entry to the
        // first. For example, with {"Ann Lee Ltd", "Ann ", ""}, two undos give "Ann " and then "",
        // and two redos give "Ann " and then "Ann Lee Ltd".
        QTest::keySequence(target, QKeySequence::Undo);
        QCOMPARE(target->text(), undone.at(step));
    }
    for (qsizetype step = undone.size() - 2; step >= 0; --step) {
        QTest::keySequence(target, QKeySequence::Redo);
        QCOMPARE(target->text(), undone.at(step));
    }
}

// CR LF is one break, but LF followed by CR is two, and a blank line (two CR LF) gives two spaces.
// The cursor ends right after the pasted text: "a\r\nb" becomes "a b", three characters inserted
// at position 1, so the cursor is at 4. A tab is not a break and stays.
void TestOneLineInput::eachLineBreakBecomesOneSpace_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursor");

    // Pasted between "<" and ">" of the box's text "<>".
    QTest::newRow("LF") << "a\nb" << "<a b>" << 4;
    QTest::newRow("CR") << "a\rb" << "<a b>" << 4;
    QTest::newRow("CR LF") << "a\r\nb" << "<a b>" << 4;
    QTest::newRow("line separator") << "a\u2028b" << "<a b>" << 4;
    QTest::newRow("paragraph separator") << "a\u2029b" << "<a b>" << 4;
    QTest::newRow("blank line between") << "a\r\n\r\nb" << "<a  b>" << 5;
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << "<a  b>" << 5;
    QTest::newRow("final line end") << "a\r\n" << "<a >" << 3;
    QTest::newRow("only a line end") << "\n" << "< >" << 2;
    QTest::newRow("tab stays") << "a\tb" << "<a\tb>" << 4;
}

void TestOneLineInput::eachLineBreakBecomesOneSpace()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, cursor);

    Window w;
    QLineEdit *box = w.box(QStringLiteral("txtStrength"));
    QTest::keyClicks(box, QStringLiteral("<>"));
    // The cursor is put between the two characters, so the paste lands inside existing text and
    // the cursor's final position can be checked.
    box->setCursorPosition(1);
    enter(box, pasted, Entry::CtrlV);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->cursorPosition(), cursor);
}

void TestOneLineInput::joinedPasteFillsTheBoxToItsLimit_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    // 256 characters that join into the 255 the box holds.
    const QString a(127, u'a'), b(127, u'b');
    // a and b are 127 characters each. With CR LF between them the paste is 256 characters; joined
    // with one space it is exactly 255. The typed row adds up to 100 + 77 + 1 + 77 = 255.
    const QString pasted = a + QStringLiteral("\r\n") + b;
    const QString joined = a + u' ' + b;
    const int middleClick = int(Entry::MiddleClick);
    QTest::newRow("txtName, middle click") << "txtName" << middleClick << "" << pasted << joined;
    QTest::newRow("txtStrength, middle click") << "txtStrength" << middleClick << "" << pasted << joined;
    QTest::newRow("txtAOpportunity, middle click") << "txtAOpportunity" << middleClick << "" << pasted << joined;
    QTest::newRow("txtEdit, middle click") << "txtEdit" << middleClick << "" << pasted << joined;
    QTest::newRow("txtEdit, Ctrl+V") << "txtEdit" << int(Entry::CtrlV) << "" << pasted << joined;
    QTest::newRow("txtEdit, dropped") << "txtEdit" << int(Entry::Drop) << "" << pasted << joined;
    const QString typed(100, u't');
    QTest::newRow("txtWeakness, middle click after typing")
        << "txtWeakness" << middleClick << typed << QString(77, u'a') + QStringLiteral("\r\n") + QString(77, u'b')
        << typed + QString(77, u'a') + u' ' + QString(77, u'b');
    // This paste is 127 + 2 + 200 characters. Joined, it would be 328, and keeping the first 255
    // gives the same text as joined.
    QTest::newRow("txtThreat, middle click beyond the limit")
        << "txtThreat" << middleClick << "" << a + QStringLiteral("\r\n") + QString(200, u'b') << joined;
}

void TestOneLineInput::joinedPasteFillsTheBoxToItsLimit()
{
    QFETCH(QString, box);
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    BoxUnderTest boxUnderTest(box);
    QLineEdit *target = boxUnderTest.target;
    QTest::keyClicks(target, typed);
    enter(target, pasted, Entry(entry));
    QCOMPARE(target->text(), shown);
    // The limit applies after the join. Had it cut the raw 256 characters to 255 first, the join
    // would have left only 254.
    QCOMPARE(target->text().size(), 255);
    // One undo removes the whole paste and returns exactly the typed text.
    QTest::keySequence(target, QKeySequence::Undo);
    QCOMPARE(target->text(), typed);
}

void TestOneLineInput::middleClickPastesNothingWithoutASelection()
{
    // Where the desktop keeps no selection, the middle button pastes nothing, not even the clipboard.
    x11Selection.supported = false;
    Window w;
    QLineEdit *box = w.box(QStringLiteral("txtStrength"));
    QTest::keyClicks(box, QStringLiteral("Ann"));
    QGuiApplication::clipboard()->setText(QStringLiteral("Lee"));
    enter(box, QStringLiteral("Bob"), Entry::MiddleClick);
    QCOMPARE(box->text(), QStringLiteral("Ann"));
}

void TestOneLineInput::nameBoxRefusesPastedFileNameCharacters_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("shown");

    // The name box drops each of the nine characters in the first row, whatever gesture brings
    // them in. The analyze separator only loses its angle brackets, a line break still becomes one
    // space, and other punctuation passes through unchanged.
    QTest::newRow("all nine") << "A<|>/\\:*?\"B" << int(Entry::CtrlV) << "AB";
    QTest::newRow("the analyze separator") << "Ann<!-Vorx-!>Lee" << int(Entry::CtrlV) << "Ann!-Vorx-!Lee";
    QTest::newRow("with a line break") << "Ann\r\n<Lee>" << int(Entry::ShiftInsert) << "Ann Lee";
    QTest::newRow("dropped") << "a/b\\c" << int(Entry::Drop) << "abc";
    QTest::newRow("middle click") << "Ann/Lee\n<Ltd>" << int(Entry::MiddleClick) << "AnnLee Ltd";
    QTest::newRow("other punctuation stays") << "O'Neil, J. & Co. [x] (y) #1" << int(Entry::CtrlV)
                                             << "O'Neil, J. & Co. [x] (y) #1";
}

void TestOneLineInput::nameBoxRefusesPastedFileNameCharacters()
{
    QFETCH(QString, pasted);
    QFETCH(int, entry);
    QFETCH(QString, shown);

    Window w;
    QLineEdit *name = w.box(QStringLiteral("txtName"));
    enter(name, pasted, Entry(entry));
    QCOMPARE(name->text(), shown);

    // The statement boxes take these characters.
    QLineEdit *strength = w.box(QStringLiteral("txtStrength"));
    // The same gesture on a statement box: every character the name box drops survives here.
    enter(strength, QStringLiteral("a<b>/c"), Entry(entry));
    QCOMPARE(strength->text(), QStringLiteral("a<b>/c"));
}

void TestOneLineInput::textPutInByTheProgramIsShownAsItIs()
{
    // A name read from a file and a statement offered for editing are not altered on the way in: only what
    // the user brings in is.
    Window w;
    QLineEdit *name = w.box(QStringLiteral("txtName"));
    // setText does not go through the paste filtering, so a slash in a name read from a file is
    // kept.
    name->setText(QStringLiteral("Sales/Marketing"));
    QCOMPARE(name->text(), QStringLiteral("Sales/Marketing"));

    frmEdit dialog(w.f);
    dialog.txtEdit->setText(QStringLiteral("read\rfrom a file"));
    QCOMPARE(dialog.txtEdit->text(), QStringLiteral("read\rfrom a file"));
}

void TestOneLineInput::pastedStatementIsSavedAsOne_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("add");
    QTest::addColumn<bool>("analyze");
    QTest::addColumn<QString>("line");

    const QString statement = QStringLiteral("Strong brand in the east");
    // Brainstorm files hold the statement as a line of its own. Analyze files hold the code, an
    // empty field and the statement, joined by the separator; for example, O1 is the first
    // opportunity.
    QTest::newRow("Brainstorm strength") << "txtStrength" << "BSAdd" << false << statement;
    QTest::newRow("Brainstorm threat") << "txtThreat" << "BTAdd" << false << statement;
    QTest::newRow("Analyze opportunity") << "txtAOpportunity" << "AOAdd" << true
                                         << QStringLiteral("O1<!-Vorx-!><!-Vorx-!>") + statement;
    QTest::newRow("Analyze weakness") << "txtAWeakness" << "AWAdd" << true
                                      << QStringLiteral("W1<!-Vorx-!><!-Vorx-!>") + statement;
}

void TestOneLineInput::pastedStatementIsSavedAsOne()
{
    QFETCH(QString, box);
    QFETCH(QString, add);
    QFETCH(bool, analyze);
    QFETCH(QString, line);

    Window w;
    // The statement is pasted with a break and added with the page's add button, which is clicked
    // on its face widget. Then the name is pasted with a break as well.
    enter(w.box(box), QStringLiteral("Strong brand\r\nin the east"), Entry::CtrlV);
    QTest::mouseClick(w.f.button(add)->face(), Qt::LeftButton);
    enter(w.box(QStringLiteral("txtName")), QStringLiteral("Ann\nLee"), Entry::CtrlV);

    const QString path = env->scratch(QStringLiteral("saved"));
    QVERIFY(analyze ? saveAnalyzeData(w.f, path, false) : saveBrainstormData(w.f, path, false));
    // Lines are split on CR LF, so a break left inside the statement would show up as an extra
    // line.
    const QStringList lines = QString::fromLatin1(test::readFile(path)).split(QStringLiteral("\r\n"));
    QVERIFY2(lines.contains(line), qPrintable(lines.join(u'|')));
    // Every line that contains the statement's tail must be the whole expected line, which shows
    // the statement was not split across lines.
    QVERIFY(lines.filter(QStringLiteral("in the east")).size() == lines.filter(line).size());
    // Only the brainstorm file is checked for the name, whose pasted LF must have become a space.
    if (!analyze)
        QVERIFY(lines.contains(QStringLiteral("Ann Lee")));
}

void TestOneLineInput::pastedEditKeepsTheStatementOnOneLine()
{
    Window w;
    // setSelected(1) selects the row just added, since rows count from one. With that row selected
    // and listCode BS, Return in the dialog must replace the row's text, as the last comparison
    // expects.
    w.f.lists.lvBStrength.add(QStringLiteral("S1"), QStringLiteral("old"), StrengthIcon);
    w.f.lists.lvBStrength.setSelected(1);
    frmEdit dialog(w.f);
    dialog.txtEdit->setText(QStringLiteral("old"));
    dialog.listCode = QStringLiteral("BS");
    dialog.show();
    // Everything is selected first, so the paste replaces the old text completely.
    dialog.txtEdit->selectAll();
    enter(dialog.txtEdit, QStringLiteral("new\ntext"), Entry::CtrlV);
    QTest::keyClick(dialog.txtEdit, Qt::Key_Return);
    QCOMPARE(w.f.lists.lvBStrength.text(1), QStringLiteral("new text"));
}

QTEST_MAIN(TestOneLineInput)
#include "test_one_line_input.moc"
