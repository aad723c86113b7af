/*
 * A Qt Test suite for the Brainstorm quadrant lists of the main window. Each test builds a Page,
 * which shows one quadrant page of frmMain and drives it with simulated mouse and key events: the
 * entry box, the Add/Edit/Remove buttons, list view rows and the undo/redo commands. Results are
 * read from the StatementList model (texts, keys, icons, selection), the history's undo records,
 * the brainstormChanged flag and the message boxes the TestPlatform collects. Data-driven tests
 * repeat the same checks for the four rows of quadrantPages. init and cleanup give every test a
 * fresh platform.
 */
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/skinned_button.h"
#include "lists/frm_edit.h"
#include "lists/history_record.h"
#include "lists/list_drag_drop.h"
#include "lists/statement_list_view.h"
#include "support/test_platform.h"
#include "support/edit_dialog_script.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace quennel;
using quennel::test::whenEditDialogShows;

namespace {

// Describes one quadrant: the object names of its page frame, entry box and list, the prefix of
// its buttons, and the icon, key letter and empty-box message the tests expect.
struct QuadrantPage {
    const char *page;
    const char *box;
    const char *buttons; // "BS" gives BSAdd, BSEdit, BSRemove
    const char *list;
    int icon;
    const char *letter;
    const char *message;
};

// The order is Strength, Weakness, Opportunity, Threats. Data-driven tests index these entries 0
// to 3, and Page uses entry 0 when given no quadrant.
const QuadrantPage quadrantPages[] = {
    {"fraStrength", "txtStrength", "BS", "lvBStrength", 1, "S", "Please enter strength."},
    {"fraWeakness", "txtWeakness", "BW", "lvBWeakness", 2, "W", "Please enter weakness."},
    {"fraOpportunity", "txtOpportunity", "BO", "lvBOpportunity", 3, "O", "Please enter opportunity."},
    {"fraThreats", "txtThreat", "BT", "lvBThreat", 4, "T", "Please enter threat."},
};

// The main window showing one Brainstorm quadrant page, as the page machine leaves it.
struct Page {
    // q is a reference, so the quadrant must outlive the Page; the static quadrantPages entries
    // always do.
    explicit Page(const QuadrantPage &quadrant = quadrantPages[0])
        : q(quadrant)
    {
        // A child widget counts as visible only when its ancestors are shown, so the window is
        // shown first; the undo test relies on this for its isVisible checks.
        f.show();
        f.control(QStringLiteral("fraBrainstorm"))->show();
        f.control(QLatin1String(q.page))->show();
        for (const char *command : {"cmdUndo", "cmdRedo"})
            f.control(QLatin1String(command))->show();
    }

    QLineEdit *box() const { return f.control<QLineEdit>(QLatin1String(q.box)); }
    // Dereferences whatever byName returns, so q.list must name a list the window has.
    StatementList &list() { return *f.lists.byName(QLatin1String(q.list)); }

    void click(const char *action)
    {
        // Builds the button name from the prefix, for example "BS" + "Add" gives "BSAdd", and
        // clicks the button's face widget.
        QTest::mouseClick(f.button(QLatin1String(q.buttons) + QLatin1String(action))->face(), Qt::LeftButton);
    }
    // Sets the box text directly, with no key events, before clicking Add.
    void add(const QString &text)
    {
        box()->setText(text);
        click("Add");
    }
    void command(const char *name) { QTest::mouseClick(f.control<QPushButton>(QLatin1String(name)), Qt::LeftButton); }
    // The user clicks a row of a list view.
    void select(const char *listName, int position)
    {
        StatementListView *view = f.listView(QLatin1String(listName));
        // Positions are 1-based but model rows are 0-based, so position 2 is row 1; the click
        // lands on the centre of that row.
        const QRect row = view->visualRect(view->list().index(position - 1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        // A failing QCOMPARE returns only from this helper; the calling test still records the
        // failure.
        QCOMPARE(view->list().selected(), position);
    }

    // The user drags the selected row and drops it on the row at position.
    void dropOn(int position)
    {
        StatementListView *view = f.listView(QLatin1String(q.list));
        // Source and target are the same list, so this is a move within it; the drop point is the
        // centre of the target row.
        listDragDrop(f, list(), &list(), view->visualRect(list().index(position - 1, 0)).center());
    }

    // Reads positions 1 to count in display order.
    QStringList texts()
    {
        QStringList result;
        for (int position = 1; position <= list().count(); ++position)
            result.append(list().text(position));
        return result;
    }
    // Empty entries in undoHistory are skipped, so sizes and last() refer only to real records.
    QStringList undoRecords() const
    {
        QStringList result;
        for (const QString &record : f.history.undoHistory)
            if (!record.isEmpty())
                result.append(record);
        return result;
    }

    const QuadrantPage &q;
    frmMain f;
};

// Builds the expected text of one undo record with HistoryRecord::join, so the tests do not spell
// out the field layout themselves.
QString record(const QString &action, int index, const QString &key, const QString &text, const QString &extra = {})
{
    return HistoryRecord{action, index, key, text, extra}.join();
}

} // namespace

class TestListsBrainstorm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addedStatementIsScrolledIntoView();
    void newestRowShowsAfterEachAddToALongList_data();
    void newestRowShowsAfterEachAddToALongList();

    void addPutsTheTrimmedStatementUnderTheNextKey_data();
    void addPutsTheTrimmedStatementUnderTheNextKey();
    void emptyBoxShowsTheQuadrantMessage_data();
    void emptyBoxShowsTheQuadrantMessage();
    void enterAddsAndOtherKeysType();
    void removeRecordsTheKeyAndTrimmedText();
    void editRecordsOnlyAChangedText_data();
    void editRecordsOnlyAChangedText();
    void editAndRemoveNeedASelectedRow();
    void undoAndRedoButtonsReplayTheChanges();
    void editUndoneOnlyWhereItsTextStands_data();
    void editUndoneOnlyWhereItsTextStands();
    void sameTextMayBeAddedAgain();

private:
    // Recreated for every test in init; its messages member collects the message boxes shown.
    std::unique_ptr<test::TestPlatform> env;
};

void TestListsBrainstorm::init()
{
    // A new platform per test keeps messages captured by one test out of the next.
    env = std::make_unique<test::TestPlatform>();
    modMain::appTitle = QStringLiteral("Quennel");
    // Set before any Page exists, so every record written during a test uses this separator.
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
}

void TestListsBrainstorm::cleanup()
{
    // An edit-dialog script whose dialog never showed runs now, not on the next test's dialog.
    QCoreApplication::processEvents();
    // Dropped only after pending events have run, so no queued work reaches a destroyed platform.
    env.reset();
}

void TestListsBrainstorm::addPutsTheTrimmedStatementUnderTheNextKey_data()
{
    QTest::addColumn<int>("quadrant");
    // Each row is named after its list, for example "lvBStrength".
    for (int n = 0; n < 4; ++n)
        QTest::newRow(quadrantPages[n].list) << n;
}

void TestListsBrainstorm::addPutsTheTrimmedStatementUnderTheNextKey()
{
    QFETCH(int, quadrant);
    Page p(quadrantPages[quadrant]);
    const QString letter = QLatin1String(p.q.letter);
    // Adding a statement records the inverse action, so undo deletes it; for Strength the first
    // record is DEL_B_S, 1, "S1", "Strong brand".
    const QString action = QStringLiteral("DEL_B_") + letter;

    // Surrounding spaces are trimmed: "  Strong brand  " is stored as "Strong brand" under key S1.
    p.add(QStringLiteral("  Strong brand  "));
    QCOMPARE(p.texts(), QStringList{"Strong brand"});
    QCOMPARE(p.list().key(1), letter + u'1');
    QCOMPARE(p.list().icon(1), p.q.icon);
    QCOMPARE(p.list().subItem(1), QString());
    QCOMPARE(p.box()->text(), QString());
    // After an add, the box is empty and has the focus again, ready for the next statement.
    QCOMPARE(p.f.focusWidget(), p.box());
    QVERIFY(p.f.brainstormChanged);

    p.add(QStringLiteral("Second"));
    QCOMPARE(p.list().key(2), letter + u'2');
    QCOMPARE(p.undoRecords(), (QStringList{record(action, 1, letter + u'1', QStringLiteral("Strong brand")),
                                           record(action, 2, letter + u'2', QStringLiteral("Second"))}));
    QVERIFY(env->messages.shown.empty());
}

void TestListsBrainstorm::emptyBoxShowsTheQuadrantMessage_data()
{
    QTest::addColumn<int>("quadrant");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("boxText");
    for (int n = 0; n < 4; ++n) {
        // Both routes are covered with two kinds of empty text: three spaces through Add, nothing
        // at all through Enter. Spaces alone count as empty.
        QTest::addRow("%s, Add", quadrantPages[n].list) << n << false << "   ";
        QTest::addRow("%s, Enter", quadrantPages[n].list) << n << true << "";
    }
}

void TestListsBrainstorm::emptyBoxShowsTheQuadrantMessage()
{
    QFETCH(int, quadrant);
    QFETCH(bool, byEnter);
    QFETCH(QString, boxText);
    Page p(quadrantPages[quadrant]);
    // Focus is moved away first, so the later check proves that the refusal puts focus back on the
    // box.
    p.f.button(QStringLiteral("BNext"))->face()->setFocus();
    p.box()->setText(boxText);
    if (byEnter)
        QTest::keyClick(p.box(), Qt::Key_Return);
    else
        p.click("Add");

    QCOMPARE(env->messages.texts(), QStringList{QLatin1String(p.q.message)});
    QCOMPARE(env->messages.shown.front().style, 16);
    QCOMPARE(env->messages.shown.front().title, QStringLiteral("Quennel"));
    QCOMPARE(p.f.focusWidget(), p.box());
    // A refused add leaves the box exactly as typed, spaces included.
    QCOMPARE(p.box()->text(), boxText);
    QCOMPARE(p.list().count(), 0);
    QVERIFY(!p.f.brainstormChanged);
    QVERIFY(p.undoRecords().isEmpty());
    // No key was used up: the next key is still the letter followed by 1.
    QCOMPARE(p.f.keys.getNextKey(QLatin1String(p.q.letter)), QLatin1String(p.q.letter) + u'1');
}

void TestListsBrainstorm::enterAddsAndOtherKeysType()
{
    Page p(quadrantPages[2]);
    p.box()->setFocus();
    // keyClicks types one character at a time; no statement is added until Enter is pressed.
    QTest::keyClicks(p.box(), QStringLiteral(" New market "));
    QCOMPARE(p.list().count(), 0);
    // The keypad Enter key adds just as Return does in the other tests.
    QTest::keyClick(p.box(), Qt::Key_Enter);
    QCOMPARE(p.texts(), QStringList{"New market"});
    QCOMPARE(p.list().key(1), QStringLiteral("O1"));
    QCOMPARE(p.box()->text(), QString());
    QCOMPARE(p.undoRecords().size(), 1);
}

void TestListsBrainstorm::removeRecordsTheKeyAndTrimmedText()
{
    Page p;
    for (const char *text : {"a", "b", "c"})
        p.add(QString::fromLatin1(text));
    // The stored text is given spaces directly, so the Remove record below can be seen to hold the
    // trimmed "b".
    p.list().setText(2, QStringLiteral(" b "));
    // Cleared so that the later check proves Remove set the flag.
    p.f.brainstormChanged = false;

    // The user selects the second row in the list view.
    StatementListView *view = p.f.listView(QStringLiteral("lvBStrength"));
    // Row 1 of the model is position 2.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(p.list().index(1, 0)).center());
    QCOMPARE(p.list().selected(), 2);
    p.click("Remove");

    QCOMPARE(p.texts(), (QStringList{"a", "c"}));
    // No row is left looking selected.
    QCOMPARE(p.list().selected(), 0);
    QVERIFY(!view->currentIndex().isValid());
    // Removal records the inverse ADD_B_S with the position and key of the removed row, so undo
    // can put it back in the same place.
    QCOMPARE(p.undoRecords().last(), record(QStringLiteral("ADD_B_S"), 2, QStringLiteral("S2"), QStringLiteral("b")));
    QVERIFY(p.f.brainstormChanged);
    QVERIFY(env->messages.shown.empty());

    p.add(QStringLiteral("d"));
    // Keys are never reused: after S1 to S3 and the removal of S2, the new row at position 3 gets
    // S4.
    QCOMPARE(p.list().key(3), QStringLiteral("S4"));
}

void TestListsBrainstorm::editRecordsOnlyAChangedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("changed");
    // Edits compare the text as typed: spaces are kept and a change of case alone counts. An
    // unchanged OK sets the flag but writes no record, and Cancel changes nothing.
    QTest::newRow("spaces kept") << "  Better brand " << true << "  Better brand " << true << true;
    QTest::newRow("case alone counts") << "STRONG BRAND" << true << "STRONG BRAND" << true << true;
    QTest::newRow("unchanged OK") << "Strong brand" << true << "Strong brand" << false << true;
    QTest::newRow("Cancel") << "Other" << false << "Strong brand" << false << false;
}

void TestListsBrainstorm::editRecordsOnlyAChangedText()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, expectedText);
    QFETCH(bool, recorded);
    QFETCH(bool, changed);

    Page p(quadrantPages[3]);
    p.add(QStringLiteral("First"));
    p.add(QStringLiteral("Strong brand"));
    // Selected through the model rather than by a click.
    p.list().setSelected(2);
    p.f.brainstormChanged = false;

    QString offered, code;
    // The script runs when the edit dialog shows, so it must be registered before the click that
    // opens it; *shown tells whether it ran.
    const auto shown = whenEditDialogShows([&](frmEdit &dialog) {
        offered = dialog.txtEdit->text();
        code = dialog.listCode;
        dialog.txtEdit->setText(typed);
        QTest::mouseClick((ok ? dialog.okButton() : dialog.cancelButton())->face(), Qt::LeftButton);
    });
    p.click("Edit");

    QVERIFY(*shown);
    QCOMPARE(offered, QStringLiteral("Strong brand"));
    // listCode is the quadrant's button prefix, "BT" for threats.
    QCOMPARE(code, QStringLiteral("BT"));
    QCOMPARE(p.texts(), (QStringList{"First", expectedText}));
    QCOMPARE(p.f.brainstormChanged, changed);
    // The two adds give two records; a recorded edit makes three.
    QCOMPARE(p.undoRecords().size(), recorded ? 3 : 2);
    if (recorded)
        QCOMPARE(p.undoRecords().last(),
                 record(QStringLiteral("EDIT_B_T"), 2, QString(), QStringLiteral("Strong brand"), typed));
}

void TestListsBrainstorm::editAndRemoveNeedASelectedRow()
{
    Page p(quadrantPages[1]);
    // With no rows, neither Edit nor Remove may open the dialog; the script rejects it so a
    // wrongly opened dialog cannot block the test.
    const auto shownOnEmpty = whenEditDialogShows([](frmEdit &dialog) { dialog.reject(); });
    p.click("Edit");
    p.click("Remove");
    QVERIFY(!*shownOnEmpty);

    p.add(QStringLiteral("only"));
    p.f.brainstormChanged = false;
    // Adding does not select the new row, so "only" stands unselected and Edit and Remove must
    // still do nothing.
    const auto shownUnselected = whenEditDialogShows([](frmEdit &dialog) { dialog.reject(); });
    p.click("Edit");
    p.click("Remove");
    QVERIFY(!*shownUnselected);
    QCOMPARE(p.texts(), QStringList{"only"});
    QCOMPARE(p.undoRecords().size(), 1);
    QVERIFY(!p.f.brainstormChanged);
    QVERIFY(env->messages.shown.empty());
}

void TestListsBrainstorm::undoAndRedoButtonsReplayTheChanges()
{
    Page p;
    for (const char *text : {"one", "two", "three"})
        p.add(QString::fromLatin1(text));
    // Cleared so the later check shows that undo and redo do not set the flag.
    p.f.brainstormChanged = false;

    p.command("cmdUndo");
    QCOMPARE(p.texts(), (QStringList{"one", "two"}));
    p.command("cmdUndo");
    p.command("cmdUndo");
    QCOMPARE(p.list().count(), 0);
    // A fourth undo with nothing left to undo must do no harm; the redos below still replay all
    // three adds.
    p.command("cmdUndo");

    p.command("cmdRedo");
    p.command("cmdRedo");
    p.command("cmdRedo");
    QCOMPARE(p.texts(), (QStringList{"one", "two", "three"}));
    for (int position = 1; position <= 3; ++position)
        QCOMPARE(p.list().key(position), QString());
    QVERIFY(!p.f.brainstormChanged);
    for (const char *name : {"cmdUndo", "cmdRedo"}) {
        QVERIFY(p.f.control(QLatin1String(name))->isEnabled());
        QVERIFY(p.f.control(QLatin1String(name))->isVisible());
    }

    // A new change after an undo leaves nothing to redo.
    p.command("cmdUndo");
    p.add(QStringLiteral("four"));
    p.command("cmdRedo");
    QCOMPARE(p.texts(), (QStringList{"one", "two", "four"}));
    QCOMPARE(p.list().key(3), QStringLiteral("S4"));
}

void TestListsBrainstorm::editUndoneOnlyWhereItsTextStands_data()
{
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<QStringList>("afterUndo");
    QTest::addColumn<QStringList>("afterRedo");
    // In place, undo restores "a" and redo applies "a2" again.
    QTest::newRow("in place") << false << QStringList{"a", "b"} << QStringList{"a2", "b"};
    // Another statement now stands where the edit was made: the record is dropped.
    QTest::newRow("dragged below the next") << true << QStringList{"b", "a2"} << QStringList{"b", "a2"};
}

void TestListsBrainstorm::editUndoneOnlyWhereItsTextStands()
{
    QFETCH(bool, dragged);
    QFETCH(QStringList, afterUndo);
    QFETCH(QStringList, afterRedo);
    Page p(quadrantPages[2]);
    p.add(QStringLiteral("a"));
    p.add(QStringLiteral("b"));
    // Position 1 is both the row edited and the row that dropOn drags.
    p.list().setSelected(1);
    const auto shown = whenEditDialogShows([](frmEdit &dialog) {
        dialog.txtEdit->setText(QStringLiteral("a2"));
        QTest::mouseClick(dialog.okButton()->face(), Qt::LeftButton);
    });
    p.click("Edit");
    QVERIFY(*shown);
    // Dropping row 1 on row 2 moves "a2" below "b", so position 1 no longer holds the edited text.
    if (dragged)
        p.dropOn(2);

    p.command("cmdUndo");
    QCOMPARE(p.texts(), afterUndo);
    p.command("cmdRedo");
    QCOMPARE(p.texts(), afterRedo);
}

void TestListsBrainstorm::sameTextMayBeAddedAgain()
{
    Page p;
    p.add(QStringLiteral("Same"));
    p.add(QStringLiteral("Same"));
    QCOMPARE(p.texts(), (QStringList{"Same", "Same"}));
    // Duplicate text is accepted, and the second row gets a key of its own.
    QCOMPARE(p.list().key(2), QStringLiteral("S2"));
}

void TestListsBrainstorm::addedStatementIsScrolledIntoView()
{
    Page p;
    StatementListView *view = p.f.listView(QStringLiteral("lvBStrength"));
    p.add(QStringLiteral("first"));
    // The first row is selected before the adds, so the final check shows that adding leaves the
    // selection alone.
    p.select("lvBStrength", 1);
    // More statements than the list shows at once.
    for (int n = 2; n <= 40; ++n)
        p.add(QStringLiteral("statement %1").arg(n));

    // Row 39 is position 40, the newest statement.
    const QRect last = view->visualRect(p.list().index(39, 0));
    QVERIFY(!last.isEmpty());
    // A rectangle one pixel wide spanning the row's height tests only vertical visibility,
    // whatever the row's width.
    QVERIFY(view->viewport()->rect().contains(QRect(0, last.top(), 1, last.height())));
    // A value above zero shows that the view really scrolled away from the top.
    QVERIFY(view->verticalScrollBar()->value() > 0);
    // Adding leaves the selection where it was.
    QCOMPARE(p.list().selected(), 1);
}

void TestListsBrainstorm::newestRowShowsAfterEachAddToALongList_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Add clicked") << false;
    QTest::newRow("Enter in the box") << true;
}

void TestListsBrainstorm::newestRowShowsAfterEachAddToALongList()
{
    QFETCH(bool, byEnter);
    Page p;
    StatementListView *view = p.f.listView(QStringLiteral("lvBStrength"));
    QScrollBar *bar = view->verticalScrollBar();
    // The list is filled with 300 statements; at 250 it is scrolled back to the top to check that
    // the next add scrolls down again.
    for (int n = 1; n <= 300; ++n) {
        if (n == 250) // The user scrolls back to the top between two adds.
            bar->setValue(0);
        if (byEnter) {
            p.box()->setText(QStringLiteral("statement %1").arg(n));
            QTest::keyClick(p.box(), Qt::Key_Return);
        } else {
            p.add(QStringLiteral("statement %1").arg(n));
        }
        // The window gets its turn, as between two statements the user types; the scroll bar is read
        // as it is painted, without asking the list where its rows are.
        QCoreApplication::processEvents();
        // While every row fits, the maximum is 0 and there is nothing to check.
        if (bar->maximum() > 0)
            QCOMPARE(bar->value(), bar->maximum());
    }
    QVERIFY(bar->maximum() > 0);
    // Row 299 is position 300, the last one added.
    const QRect last = view->visualRect(p.list().index(299, 0));
    QVERIFY(!last.isEmpty());
    QVERIFY(view->viewport()->rect().contains(QRect(0, last.top(), 1, last.height())));
    QCOMPARE(p.box()->text(), QString());
    // The box keeps the focus after a long run of adds.
    QVERIFY(p.box()->hasFocus());
}

// QTEST_MAIN creates the application and runs the private slots in turn; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestListsBrainstorm)
#include "test_lists_brainstorm.moc"
