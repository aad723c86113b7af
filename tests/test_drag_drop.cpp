/*
 * Drives drag and drop on the main window's statement lists through the QtTest harness, with a
 * fresh test platform per test that records every message box and answers it. The Window helper
 * builds frmMain with one stage and page on screen and works in one of two ways: it calls
 * listDragOver and listDragDrop directly, or it sends QDragEnterEvent, QDragMoveEvent and
 * QDropEvent to a list view's viewport as the window system would. The tests cover reordering a
 * list and ranking a statement list, where the mapping list's parent rows follow the new order.
 * They also cover mapping a strength or weakness under a parent row, unmapping by dropping a
 * mapped row back, the kind kept in frmMain::dragSource, save prompts and the drop highlight. init
 * must run before a Window is built, because it sets the modMain statics and the platform each
 * window relies on.
 */
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/skinned_button.h"
#include "files/save_prompts.h"
#include "lists/list_drag_drop.h"
#include "lists/mapping_rows.h"
#include "lists/statement_list_view.h"
#include "support/list_contents.h"
#include "support/test_platform.h"

#include <QAbstractItemModelTester>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace quennel;
using quennel::test::keysOf;
using quennel::test::subItemsOf;
using quennel::test::textsOf;

namespace {

// The main window with one page of a stage on screen.
struct Window {
    // Shows the frame, then the stage control, then the page, so that the page's list views are
    // laid out before rowPoint and belowRows read their geometry.
    Window(const char *stage, const char *page)
    {
        f.show();
        f.control(QLatin1String(stage))->show();
        f.control(QLatin1String(page))->show();
    }

    StatementLists &l() { return f.lists; }
    // Finds the view by the list's name, so it works for a list on any page, shown or not.
    StatementListView *view(const StatementList &list) const { return f.listView(list.name()); }

    // The middle of a row of a list, in its viewport.
    QPoint rowPoint(const StatementList &list, int position) const
    {
        // Positions count from 1 and model rows from 0, hence position - 1: position 3 is model
        // row 2, and the point is the centre of that row's rectangle.
        return view(list)->visualRect(list.index(position - 1, 0)).center();
    }
    // A point of the list below its last row.
    QPoint belowRows(const StatementList &list) const
    {
        // Ten pixels in and two above the viewport's bottom; with the few short rows the tests
        // add, this lies under the last row, so no row is hit there.
        return {10, view(list)->viewport()->height() - 2};
    }

    // Drops a drag begun in origin on a row of a list.
    void dropOn(StatementList &list, int position, const StatementList &origin)
    {
        // The origin is handed over by address as the list the drag began in; listDragDrop decides
        // from it whether the drop reorders, maps or unmaps.
        listDragDrop(f, list, &origin, rowPoint(list, position));
    }
    // Drops a row dragged within its own list.
    void dropOn(StatementList &list, int position) { dropOn(list, position, list); }

    // Drags the selected row of source over its list and drops it on a row of the mapping list.
    void map(StatementList &source, int statement, StatementList &mapping, int parent)
    {
        // The drop acts on the selected row of the source, so it is selected first; listDragOver
        // then records the source's kind in f.dragSource before the drop reads it.
        source.setSelected(statement);
        listDragOver(f, &source);
        dropOn(mapping, parent, source);
    }

    // The drag events a real drag of a row of origin sends to a list, as the window system delivers them.
    struct Drag {
        // The mime data comes from the view's own dragData and is owned here; the events only
        // borrow the pointer, so a Drag must outlive every event sent with it.
        explicit Drag(const StatementList &origin) : data(StatementListView::dragData(origin)) {}
        std::unique_ptr<QMimeData> data;
    };
    // A drag enter is followed by a move, as a real drag delivers them, because the view decides
    // acceptance and the marked row on the move; both must be accepted for true.
    bool enter(const Drag &drag, const StatementList &list, const QPoint &point)
    {
        QDragEnterEvent enter(point, Qt::MoveAction, drag.data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(view(list)->viewport(), &enter);
        QDragMoveEvent move(point, Qt::MoveAction, drag.data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(view(list)->viewport(), &move);
        return enter.isAccepted() && move.isAccepted();
    }
    bool drop(const Drag &drag, const StatementList &list, const QPoint &point)
    {
        // A drop follows only an accepted enter and move, as with a real drag; a refused enter
        // yields false and sends no drop.
        if (!enter(drag, list, point))
            return false;
        QDropEvent drop(QPointF(point), Qt::MoveAction, drag.data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(view(list)->viewport(), &drop);
        // True only if the view took the drop and kept the proposed move action, so a view that
        // took it as a copy or ignore fails the check.
        return drop.isAccepted() && drop.dropAction() == Qt::MoveAction;
    }

    // Public so the tests can read and reset its change flags, its dragSource and its history
    // directly.
    frmMain f;
};

// The analyze stage's opportunity page, the one that shows lvStrengthOp, lvWeaknessOp and
// lvOpportunity side by side.
struct OpportunityMapping : Window {
    OpportunityMapping() : Window("fraAnalyze", "fraAnalyzeOpportunity") {}

    // Statements as the merge puts them on the page, each with its contributor's prefix.
    void statement(StatementList &list, const QString &key, int icon)
    {
        // For key "S1" the row gets text "s1 text" and sub item "[S1]: "; add returns the new
        // row's position, which setSubItem then uses.
        list.setSubItem(list.add(key, key.toLower() + QStringLiteral(" text"), icon), "[" + key + "]: ");
    }
    // Each list is filled in the order given, so the first key lands at position 1; an empty list
    // argument adds nothing to that list.
    void fill(const QStringList &strengths, const QStringList &weaknesses, const QStringList &opportunities)
    {
        for (const QString &key : strengths)
            statement(l().lvStrengthOp, key, StrengthIcon);
        for (const QString &key : weaknesses)
            statement(l().lvWeaknessOp, key, WeaknessIcon);
        for (const QString &key : opportunities)
            statement(l().lvOpportunity, key, OpportunityIcon);
    }
};

} // namespace

// Each private slot is run by QTEST_MAIN as one test; QtTest calls init before and cleanup after
// every slot and every data row.
class TestDragDrop : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dropMovesTheRowJustBelowTheTarget_data();
    void dropMovesTheRowJustBelowTheTarget();
    void movedRowKeepsWhatItHolds();
    void rankingCarriesTheParentRowWithItsMappedRows_data();
    void rankingCarriesTheParentRowWithItsMappedRows();
    void undoAfterARankingKeepsTheMappedRowsUnderTheirParent();
    void mappedRowsStandStrengthsFirstNewestFirst();
    void mappingOntoTheLastParentAppends();
    void statementIsMappedOnceUnderEachParent_data();
    void statementIsMappedOnceUnderEachParent();
    void dropsThatMapNothing_data();
    void dropsThatMapNothing();
    void dropOnASourceListUnmapsTheSelectedRowOfItsKind_data();
    void dropOnASourceListUnmapsTheSelectedRowOfItsKind();
    void dragCarriesTheKindOfItsStatement_data();
    void dragCarriesTheKindOfItsStatement();
    void reorderAndUnmapAreOfferedForSaving_data();
    void reorderAndUnmapAreOfferedForSaving();
    void dropEventsDriveTheMapping();
    void draggedStatementIsMappedWhateverTheDragCrosses();
    void onlyStatementDragsAreTakenAndOnlyWhereTheyAct();
    void dragMarksTheRowAReorderGoesBelow_data();
    void dragMarksTheRowAReorderGoesBelow();
    void dragMarksTheParentAMappingJoins();
    void markFollowsTheRowUnderARestingPointerAsTheListScrolls();

private:
    // Recreated per test so messages shown and answers queued in one test never reach the next.
    std::unique_ptr<test::TestPlatform> env;
};

void TestDragDrop::init()
{
    env = std::make_unique<test::TestPlatform>();
    // Message boxes take this as their title, which statementIsMappedOnceUnderEachParent checks;
    // the modMain statics outlive each test, so they are set again every time.
    modMain::appTitle = QStringLiteral("Quennel");
    // History records are joined with this separator; it is set before any window is built in the
    // test.
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
}

void TestDragDrop::cleanup() { env.reset(); }

// Four lists times six cases make 24 rows. A dragged row lands just below the row it is dropped
// on: c dropped on a gives "acbde", a dropped on c gives "bcade", and a drop on itself, on the row
// just above or below the last row changes nothing.
void TestDragDrop::dropMovesTheRowJustBelowTheTarget_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("droppedOn"); // 0: below the last row
    QTest::addColumn<QString>("order");
    const struct {
        const char *stage, *page, *list;
    } lists[] = {{"fraBrainstorm", "fraOpportunity", "lvBOpportunity"},
                 {"fraBrainstorm", "fraThreats", "lvBThreat"},
                 {"fraAnalyze", "fraAOpportunity", "lvAOpportunity"},
                 {"fraAnalyze", "fraAThreats", "lvAThreat"}};
    for (const auto &l : lists) {
        const auto row = [&](const char *name, int dragged, int droppedOn, const char *order) {
            // Rows are named after list and case, for example "lvBThreat: down".
            QTest::addRow("%s: %s", l.list, name) << l.stage << l.page << l.list << dragged << droppedOn << order;
        };
        row("up onto the first", 3, 1, "acbde");
        row("down", 1, 3, "bcade");
        row("onto itself", 5, 5, "abcde");
        row("onto the row just above", 2, 1, "abcde");
        row("onto the last", 1, 5, "bcdea");
        row("below the last row", 2, 0, "abcde");
    }
}

void TestDragDrop::dropMovesTheRowJustBelowTheTarget()
{
    QFETCH(QString, stage);
    QFETCH(QString, page);
    QFETCH(QString, list);
    QFETCH(int, dragged);
    QFETCH(int, droppedOn);
    QFETCH(QString, order);
    Window w(qPrintable(stage), qPrintable(page));
    StatementList &rows = *w.l().byName(list);
    // Keys A to E and texts a to e at positions 1 to 5, so each expected order spells the texts
    // and, in upper case, the keys.
    for (int n = 0; n < 5; ++n)
        rows.add(QString(QChar(u'A' + n)), QString(QChar(u'a' + n)), OpportunityIcon);
    // Checks that the model's signals stay consistent with its data while the row moves, failing
    // the test through QtTest if not.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A persistent index follows a row the model moves; had the rows been rewritten in place
    // instead, it would still point at the old row and read another text.
    const QPersistentModelIndex draggedRow = rows.index(dragged - 1, 0);

    rows.setSelected(dragged);
    listDragDrop(w.f, rows, &rows, droppedOn ? w.rowPoint(rows, droppedOn) : w.belowRows(rows));

    QCOMPARE(textsOf(rows).join(QString()), order);
    QCOMPARE(keysOf(rows).join(QString()), order.toUpper());
    // After the move, every key must still be found at its new position.
    for (int position = 1; position <= 5; ++position)
        QCOMPARE(rows.positionOfKey(rows.key(position)), position);
    QCOMPARE(draggedRow.data().toString(), QString(QChar(u'a' + dragged - 1)));
    // Where the dragged text ended up, counting from 1: dragged 1 with order "bcade" finds 'a' at
    // index 2, so position 3, which must be the selected row.
    const int movedTo = static_cast<int>(order.indexOf(QChar(u'a' + dragged - 1))) + 1;
    QCOMPARE(rows.selected(), movedTo);
    // Only a drop that moved the row changes its stage's data.
    const bool moved = order != u"abcde";
    // Lists named lvB belong to the brainstorm stage, the rest to analyze, and each stage has its
    // own change flag.
    const bool brainstorm = list.startsWith(u"lvB");
    QCOMPARE(w.f.brainstormChanged, moved && brainstorm);
    QCOMPARE(w.f.analyzeChanged, moved && !brainstorm);
}

void TestDragDrop::movedRowKeepsWhatItHolds()
{
    Window brainstorm("fraBrainstorm", "fraOpportunity");
    StatementList &plain = brainstorm.l().lvBOpportunity;
    // A row with an empty key is moved too, which checks that moving needs no key.
    plain.add(QString(), QStringLiteral("put back by undo"), OpportunityIcon);
    plain.add(QStringLiteral("O2"), QStringLiteral("keyed"), OpportunityIcon);
    plain.setSelected(1);
    // Row 1 dropped on row 2 goes just below it, so the keyed row moves up to position 1.
    brainstorm.dropOn(plain, 2);
    QCOMPARE(keysOf(plain), (QStringList{"O2", ""}));
    QCOMPARE(plain.icon(2), int(OpportunityIcon));
    QCOMPARE(plain.positionOfKey(QStringLiteral("O2")), 1);

    Window analyze("fraAnalyze", "fraAThreats");
    StatementList &merged = analyze.l().lvAThreat;
    for (const QString key : {"T1", "T2", "T3"})
        merged.setSubItem(merged.add(key, key.toLower(), ThreatIcon), "[" + key + "]: ");
    merged.setSelected(3);
    // T3 dropped on T1 goes just below it, taking its text and sub item along.
    analyze.dropOn(merged, 1);
    QCOMPARE(keysOf(merged), (QStringList{"T1", "T3", "T2"}));
    QCOMPARE(textsOf(merged), (QStringList{"t1", "t3", "t2"}));
    QCOMPARE(subItemsOf(merged), (QStringList{"[T1]: ", "[T3]: ", "[T2]: "}));
    QCOMPARE(merged.positionOfKey(QStringLiteral("T3")), 2);
}

// The statement list holds X1 to X4 at positions 1 to 4; ranking a statement reorders the mapping
// list's parent rows to match, each carrying its mapped rows, such as X1-S1, beneath it. Nine
// cases on both pages make 18 rows.
void TestDragDrop::rankingCarriesTheParentRowWithItsMappedRows_data()
{
    QTest::addColumn<bool>("threats");
    QTest::addColumn<QStringList>("mapping"); // its keys before the drop; "X" stands for O or T
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("droppedOn");
    QTest::addColumn<QStringList>("ranked"); // the mapping list's keys after it
    const QStringList mapped{"X1", "X1-S1", "X1-W1", "X2", "X2-S2", "X3", "X4"};
    const struct {
        const char *name;
        QStringList mapping;
        int dragged, droppedOn;
        QStringList ranked;
    } cases[] = {
        {"down", mapped, 1, 3, {"X2", "X2-S2", "X3", "X1", "X1-S1", "X1-W1", "X4"}},
        {"up", mapped, 4, 1, {"X1", "X1-S1", "X1-W1", "X4", "X2", "X2-S2", "X3"}},
        {"to the end", mapped, 2, 4, {"X1", "X1-S1", "X1-W1", "X3", "X4", "X2", "X2-S2"}},
        {"onto itself", mapped, 2, 2, mapped},
        // Parent rows in another order than their statements: every one comes into the ranked order.
        {"parents in another order", {"X3", "X1", "X1-S1", "X4", "X2"}, 4, 1, {"X1", "X1-S1", "X4", "X2", "X3"}},
        {"rank beyond the parent rows", {"X1", "X2", "X3"}, 1, 4, {"X2", "X3", "X1"}},
        {"statement without a parent row", {"X1", "X2", "X4"}, 3, 1, {"X1", "X2", "X4"}},
        {"statements above without parent rows", {"X2", "X3"}, 3, 1, {"X3", "X2"}},
        {"parent row of no statement stays last", {"X1", "X9", "X2"}, 1, 2, {"X2", "X1", "X9"}},
    };
    for (bool threats : {false, true}) {
        const QString letter = threats ? QStringLiteral("T") : QStringLiteral("O");
        // The keys are taken by value, so replacing X with O or T changes only this copy: "X1-S1"
        // becomes "O1-S1".
        const auto keyed = [&](QStringList keys) { return keys.replaceInStrings(QStringLiteral("X"), letter); };
        for (const auto &c : cases)
            QTest::addRow("%s: %s", threats ? "threats" : "opportunities", c.name)
                << threats << keyed(c.mapping) << c.dragged << c.droppedOn << keyed(c.ranked);
    }
}

void TestDragDrop::rankingCarriesTheParentRowWithItsMappedRows()
{
    QFETCH(bool, threats);
    QFETCH(QStringList, mapping);
    QFETCH(int, dragged);
    QFETCH(int, droppedOn);
    QFETCH(QStringList, ranked);
    Window w("fraAnalyze", threats ? "fraAThreats" : "fraAOpportunity");
    StatementList &statements = threats ? w.l().lvAThreat : w.l().lvAOpportunity;
    StatementList &rows = threats ? w.l().lvThreat : w.l().lvOpportunity;
    const QuadrantIcon icon = threats ? ThreatIcon : OpportunityIcon;
    for (int n = 1; n <= 4; ++n)
        statements.add((threats ? "T" : "O") + QString::number(n), QStringLiteral("statement %1").arg(n), icon);
    for (const QString &key : mapping) {
        // The part after the first dash names the mapped statement: "O1-S1" gives "S1", and a
        // parent row such as "O1" gives an empty string.
        const QString statement = key.section(u'-', 1);
        // Parent rows take the page's quadrant icon; mapped rows take the strength icon if their
        // statement starts with S, else the weakness icon.
        const int kind = statement.isEmpty() ? icon : statement.startsWith(u'S') ? StrengthIcon : WeaknessIcon;
        const int position = rows.add(key, key.toLower(), kind);
        if (!statement.isEmpty()) {
            // Mapped rows get the colour and indent a mapping drop gives them, while parent rows
            // stay plain, so the loop below can tell the two apart after the move.
            rows.setTextColor(position, kind == StrengthIcon ? QColor(0, 120, 60) : QColor(200, 0, 0));
            setListItemIndent(rows, position, 2);
        }
    }
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);

    statements.setSelected(dragged);
    // Ranking happens in the statement list; the mapping list is never dropped on here.
    w.dropOn(statements, droppedOn);

    QCOMPARE(keysOf(rows), ranked);
    // Every row moves with all it holds.
    for (int position = 1; position <= rows.count(); ++position) {
        const bool mappedRow = rows.key(position).contains(u'-');
        QCOMPARE(rows.text(position), rows.key(position).toLower());
        QCOMPARE(rows.indent(position), mappedRow ? 2 : 0);
        QCOMPARE(rows.textColor(position).isValid(), mappedRow);
        QCOMPARE(rows.positionOfKey(rows.key(position)), position);
    }
    // Only a drop that moved the statement counts as a change; "onto itself" drops on its own
    // position and leaves the flag false.
    QCOMPARE(w.f.analyzeChanged, dragged != droppedOn);
    // A drag records nothing in the history.
    QVERIFY(std::all_of(w.f.history.undoHistory.begin(), w.f.history.undoHistory.end(),
                        [](const QString &record) { return record.isEmpty(); }));
}

// Under a parent, mapped strengths stand before mapped weaknesses, and within each kind the newest
// mapping stands on top.
void TestDragDrop::mappedRowsStandStrengthsFirstNewestFirst()
{
    OpportunityMapping m;
    m.fill({"S1", "S2"}, {"W1", "W2"}, {"O1", "O2"});
    StatementList &mapping = m.l().lvOpportunity;
    m.map(m.l().lvStrengthOp, 1, mapping, 1);
    m.map(m.l().lvWeaknessOp, 1, mapping, 1);
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S1", "O1-W1", "O2"}));

    // Cleared so that only the mapping below can set it.
    m.f.analyzeChanged = false;
    m.map(m.l().lvStrengthOp, 2, mapping, 1);
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S2", "O1-S1", "O1-W1", "O2"}));
    // The new mapped row, O1-S2 at position 2, becomes the selection.
    QCOMPARE(mapping.selected(), 2);
    QVERIFY(m.f.analyzeChanged);
    // A drop that maps clears the recorded kind, so a later drop cannot reuse it.
    QCOMPARE(m.f.dragSource, QString());

    m.map(m.l().lvWeaknessOp, 2, mapping, 1);
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S2", "O1-S1", "O1-W2", "O1-W1", "O2"}));
    // O1-W2 goes on top of the weaknesses, after both strengths, so at position 4.
    QCOMPARE(mapping.selected(), 4);

    QCOMPARE(textsOf(mapping), (QStringList{"o1 text", "s2 text", "s1 text", "w2 text", "w1 text", "o2 text"}));
    QCOMPARE(subItemsOf(mapping), (QStringList{"[O1]: ", "[S2]: ", "[S1]: ", "[W2]: ", "[W1]: ", "[O2]: "}));
    for (int position : {2, 3, 4, 5}) {
        // Positions 2 and 3 hold strengths, positions 4 and 5 weaknesses.
        const bool strength = position < 4;
        QCOMPARE(mapping.icon(position), int(strength ? StrengthIcon : WeaknessIcon));
        QCOMPARE(mapping.textColor(position), strength ? QColor(0, 120, 60) : QColor(200, 0, 0));
        QCOMPARE(mapping.indent(position), 2);
    }
    // The parent rows O1 and O2 sit at positions 1 and 6 and keep no indent or colour.
    for (int parent : {1, 6}) {
        QCOMPARE(mapping.indent(parent), 0);
        QVERIFY(!mapping.textColor(parent).isValid());
    }
    // The statements stay in their own lists.
    QCOMPARE(m.l().lvStrengthOp.count(), 2);
    QCOMPARE(m.l().lvWeaknessOp.count(), 2);
    // No mapping here raised a message box.
    QVERIFY(env->messages.shown.empty());
}

void TestDragDrop::mappingOntoTheLastParentAppends()
{
    OpportunityMapping m;
    m.fill({"S1"}, {"W1"}, {"O1", "O2"});
    StatementList &mapping = m.l().lvOpportunity;
    m.map(m.l().lvStrengthOp, 1, mapping, 1);
    // After the first mapping the list reads O1, O1-S1, O2, so position 3 is O2, the last parent,
    // and W1 goes after it at the end of the list.
    m.map(m.l().lvWeaknessOp, 1, mapping, 3);
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S1", "O2", "O2-W1"}));
    // S1 is already under O1, yet it may be mapped again under another parent; it goes above O2-W1
    // because strengths come first.
    m.map(m.l().lvStrengthOp, 1, mapping, 3);
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S1", "O2", "O2-S1", "O2-W1"}));
}

void TestDragDrop::statementIsMappedOnceUnderEachParent_data()
{
    QTest::addColumn<bool>("threats");
    QTest::addColumn<QString>("message");
    QTest::newRow("opportunities") << false << "This statement have already been mapped with this opportunity.";
    QTest::newRow("threats") << true << "This statement have already been mapped with this threat.";
}

void TestDragDrop::statementIsMappedOnceUnderEachParent()
{
    QFETCH(bool, threats);
    QFETCH(QString, message);
    // On the threat page the lists are lvStrengthTh and lvThreat, and the message names a threat.
    Window w("fraAnalyze", threats ? "fraAnalyzeThreat" : "fraAnalyzeOpportunity");
    StatementList &strengths = threats ? w.l().lvStrengthTh : w.l().lvStrengthOp;
    StatementList &mapping = threats ? w.l().lvThreat : w.l().lvOpportunity;
    const QuadrantIcon parentIcon = threats ? ThreatIcon : OpportunityIcon;
    const QString p = threats ? QStringLiteral("T") : QStringLiteral("O");
    strengths.add(QStringLiteral("S1"), QStringLiteral("s1"), StrengthIcon);
    mapping.add(p + "1", QStringLiteral("first"), parentIcon);
    mapping.add(p + "2", QStringLiteral("second"), parentIcon);

    w.map(strengths, 1, mapping, 1);
    w.f.analyzeChanged = false;
    // The same strength dropped again on the same parent is refused with one message.
    w.map(strengths, 1, mapping, 1);

    QCOMPARE(env->messages.texts(), QStringList{message});
    QCOMPARE(env->messages.shown.front().style, 64);
    QCOMPARE(env->messages.shown.front().title, QStringLiteral("Quennel"));
    QCOMPARE(keysOf(mapping), (QStringList{p + "1", p + "1-S1", p + "2"}));
    // A refused mapping keeps the recorded kind, unlike a mapping that succeeds.
    QCOMPARE(w.f.dragSource, QStringLiteral("S"));
    QVERIFY(!w.f.analyzeChanged);

    // No listDragOver comes before this drop, so the kind from the refused drop still stands, and
    // S1, still selected, is mapped under the second parent.
    w.dropOn(mapping, 3);
    QCOMPARE(keysOf(mapping), (QStringList{p + "1", p + "1-S1", p + "2", p + "2-S1"}));
    // The mapping under another parent raises no message.
    QCOMPARE(env->messages.shown.size(), size_t(1));
}

// Four drops that leave the mapping list as it was. Only a drop on a parent row sets the change
// flag and clears the kind, even when nothing is mapped.
void TestDragDrop::dropsThatMapNothing_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("droppedOn"); // 0: below the last row
    QTest::addColumn<bool>("changed");  // a drop on a parent row counts as a mapping
    QTest::newRow("below the last row") << "lvStrengthOp" << true << 0 << false;
    QTest::newRow("on a mapped row") << "lvStrengthOp" << true << 2 << false;
    QTest::newRow("a row of the mapping list") << "lvOpportunity" << true << 3 << true;
    QTest::newRow("no strength selected") << "lvStrengthOp" << false << 3 << true;
}

void TestDragDrop::dropsThatMapNothing()
{
    QFETCH(QString, origin);
    QFETCH(bool, selected);
    QFETCH(int, droppedOn);
    QFETCH(bool, changed);
    OpportunityMapping m;
    m.fill({"S1", "S2"}, {}, {"O1", "O2"});
    StatementList &mapping = m.l().lvOpportunity;
    m.map(m.l().lvStrengthOp, 1, mapping, 1);
    const QStringList before = keysOf(mapping);
    m.f.analyzeChanged = false;
    // Position 0 leaves no strength selected.
    m.l().lvStrengthOp.setSelected(selected ? 2 : 0);
    listDragOver(m.f, m.l().byName(origin));
    // The kind recorded for this origin, compared below with what is left after the drop.
    const QString kind = m.f.dragSource;

    listDragDrop(m.f, mapping, m.l().byName(origin), droppedOn ? m.rowPoint(mapping, droppedOn) : m.belowRows(mapping));

    QCOMPARE(keysOf(mapping), before);
    QCOMPARE(m.f.analyzeChanged, changed);
    // A drop that counted as a change clears the kind; any other drop leaves it as listDragOver
    // set it.
    QCOMPARE(m.f.dragSource, changed ? QString() : kind);
    QVERIFY(env->messages.shown.empty());
}

// The mapping list starts as O1, O1-S1, O2, O3: the positioned add puts the strength's row at 2,
// directly under O1, and gives it the mapped indent.
void TestDragDrop::undoAfterARankingKeepsTheMappedRowsUnderTheirParent()
{
    Window w("fraAnalyze", "fraAOpportunity");
    StatementList &statements = w.l().lvAOpportunity;
    StatementList &mapping = w.l().lvOpportunity;
    for (const QString key : {"O1", "O2", "O3"}) {
        statements.add(key, key.toLower(), OpportunityIcon);
        mapping.add(key, key.toLower(), OpportunityIcon);
    }
    setListItemIndent(mapping, mapping.add(2, QStringLiteral("O1-S1"), QStringLiteral("s1"), StrengthIcon), 2);
    QPushButton *undo = w.f.control<QPushButton>(QStringLiteral("cmdUndo"));
    QPushButton *redo = w.f.control<QPushButton>(QStringLiteral("cmdRedo"));

    // O2 removed, then O1 ranked last.
    statements.setSelected(2);
    // Removing O2 from the statements also takes its parent row out of the mapping list, as the
    // next checks show.
    QTest::mouseClick(w.f.button(QStringLiteral("AORemove"))->face(), Qt::LeftButton);
    statements.setSelected(1);
    // The statements are now O1, O3; O1 dropped on position 2 goes below O3 and carries O1-S1 with
    // it.
    w.dropOn(statements, 2);
    QCOMPARE(keysOf(statements), (QStringList{"O3", "O1"}));
    QCOMPARE(keysOf(mapping), (QStringList{"O3", "O1", "O1-S1"}));

    // O2 comes back at its rank, its parent row too, and never between O1 and the strength mapped onto it.
    undo->click();
    QCOMPARE(keysOf(statements), (QStringList{"O3", "O2", "O1"}));
    QCOMPARE(keysOf(mapping), (QStringList{"O3", "O2", "O1", "O1-S1"}));
    redo->click();
    QCOMPARE(keysOf(mapping), (QStringList{"O3", "O1", "O1-S1"}));
    undo->click();
    QCOMPARE(keysOf(mapping), (QStringList{"O3", "O2", "O1", "O1-S1"}));

    // Above a statement without a parent row, a parent row still comes back at its statement's rank.
    mapping.remove(mapping.positionOfKey(QStringLiteral("O3")));
    statements.setSelected(2);
    // Removes O2, now at position 2 of O3, O2, O1.
    QTest::mouseClick(w.f.button(QStringLiteral("AORemove"))->face(), Qt::LeftButton);
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S1"}));
    undo->click();
    QCOMPARE(keysOf(statements), (QStringList{"O3", "O2", "O1"}));
    // With no parent row for O3 above it, O2's parent row comes back at the top, still above O1
    // and its mapped strength.
    QCOMPARE(keysOf(mapping), (QStringList{"O2", "O1", "O1-S1"}));
}

// Eight cases on both pages make 16 rows. Only a mapped row dragged from the mapping list onto the
// source list of its own kind is taken out; a drag of a statement, or of a row of another kind,
// leaves the mapping alone.
void TestDragDrop::dropOnASourceListUnmapsTheSelectedRowOfItsKind_data()
{
    QTest::addColumn<bool>("threats");
    QTest::addColumn<QString>("origin"); // the list where the drag began: mapping, strengths or weaknesses
    QTest::addColumn<bool>("ontoWeaknesses");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<QStringList>("left");
    // The mapping rows: parent 1, its strength, its weakness, parent 2.
    for (bool threats : {false, true}) {
        const QString p = threats ? QStringLiteral("T") : QStringLiteral("O");
        const QStringList all{p + "1", p + "1-S1", p + "1-W1", p + "2"};
        const char *page = threats ? "threats" : "opportunities";
        const auto row = [&](const char *name, const char *origin, bool ontoWeaknesses, int selectedRow,
                             const QStringList &left) {
            QTest::addRow("%s: %s", page, name) << threats << origin << ontoWeaknesses << selectedRow << left;
        };
        row("strength row onto strengths", "mapping", false, 2, {p + "1", p + "1-W1", p + "2"});
        row("weakness row onto weaknesses", "mapping", true, 3, {p + "1", p + "1-S1", p + "2"});
        row("strength row onto weaknesses", "mapping", true, 2, all);
        row("parent row onto strengths", "mapping", false, 1, all);
        row("nothing selected", "mapping", false, 0, all);
        // The mapped row just made stays selected; a drag of a statement takes no mapping away.
        row("strength nudged within the strengths", "strengths", false, 2, all);
        row("weakness mapping given up over the weaknesses", "weaknesses", true, 3, all);
        row("weakness dragged onto the strengths", "weaknesses", false, 2, all);
    }
}

void TestDragDrop::dropOnASourceListUnmapsTheSelectedRowOfItsKind()
{
    QFETCH(bool, threats);
    QFETCH(QString, origin);
    QFETCH(bool, ontoWeaknesses);
    QFETCH(int, selectedRow);
    QFETCH(QStringList, left);
    Window w("fraAnalyze", threats ? "fraAnalyzeThreat" : "fraAnalyzeOpportunity");
    StatementList &strengths = threats ? w.l().lvStrengthTh : w.l().lvStrengthOp;
    StatementList &weaknesses = threats ? w.l().lvWeaknessTh : w.l().lvWeaknessOp;
    StatementList &mapping = threats ? w.l().lvThreat : w.l().lvOpportunity;
    const QuadrantIcon parentIcon = threats ? ThreatIcon : OpportunityIcon;
    const QString p = threats ? QStringLiteral("T") : QStringLiteral("O");
    strengths.add(QStringLiteral("S1"), QStringLiteral("s1"), StrengthIcon);
    weaknesses.add(QStringLiteral("W1"), QStringLiteral("w1"), WeaknessIcon);
    mapping.add(p + "1", QStringLiteral("first"), parentIcon);
    mapping.add(p + "2", QStringLiteral("second"), parentIcon);
    // The weakness is mapped first, yet the strength stands above it, giving O1, O1-S1, O1-W1, O2
    // for every case.
    w.map(weaknesses, 1, mapping, 1);
    w.map(strengths, 1, mapping, 1);
    mapping.setSelected(selectedRow);
    w.f.analyzeChanged = false;
    // Preset so the check below shows that a drop on a source list neither sets nor clears the
    // kind.
    w.f.dragSource = QStringLiteral("W");

    // The drop point plays no part: below the rows does the same as on one.
    StatementList &target = ontoWeaknesses ? weaknesses : strengths;
    // The origin name picks the list the drag began in.
    const StatementList &dragged = origin == u"mapping" ? mapping : origin == u"strengths" ? strengths : weaknesses;
    listDragDrop(w.f, target, &dragged, w.belowRows(target));

    QCOMPARE(keysOf(mapping), left);
    // The flag is set only when a row was removed, leaving fewer than four.
    QCOMPARE(w.f.analyzeChanged, left.size() < 4);
    QCOMPARE(w.f.dragSource, QStringLiteral("W"));
    // Unmapping takes nothing from the statement lists.
    QCOMPARE(strengths.count(), 1);
    QCOMPARE(weaknesses.count(), 1);
}

// Seven rows: strength and weakness lists on both pages carry a kind; the mapping list, a
// consolidation list and an empty origin name carry none.
void TestDragDrop::dragCarriesTheKindOfItsStatement_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("kind");
    QTest::newRow("opportunity page strengths") << "lvStrengthOp" << "S";
    QTest::newRow("opportunity page weaknesses") << "lvWeaknessOp" << "W";
    QTest::newRow("threat page strengths") << "lvStrengthTh" << "S";
    QTest::newRow("threat page weaknesses") << "lvWeaknessTh" << "W";
    QTest::newRow("mapping list") << "lvOpportunity" << "";
    QTest::newRow("consolidation list") << "lvAStrength" << "";
    QTest::newRow("outside the lists") << "" << "";
}

void TestDragDrop::dragCarriesTheKindOfItsStatement()
{
    QFETCH(QString, origin);
    QFETCH(QString, kind);
    Window w("fraAnalyze", "fraAnalyzeThreat");
    // A kind left behind by an earlier drag plays no part.
    for (const char *earlier : {"S", "W"}) {
        w.f.dragSource = QLatin1String(earlier);
        listDragOver(w.f, w.l().byName(origin));
        QCOMPARE(w.f.dragSource, kind);
    }
}

// Six rows, one pair each for reorder, ranking and unmapping: a drop that changes its stage's data
// leads to that stage's save question, and a drop that changes nothing leads to none.
void TestDragDrop::reorderAndUnmapAreOfferedForSaving_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("list");   // dropped on
    QTest::addColumn<QString>("origin"); // where the drag began, its selected row the dragged one
    QTest::addColumn<int>("droppedOn");
    QTest::addColumn<QString>("question");
    const QString brainstorm = QStringLiteral("Do you want to save changes in brainstorm session?");
    const QString analyze = QStringLiteral("Do you want to save changes in analyze session?");
    QTest::newRow("reorder") << "fraOpportunity" << "lvBOpportunity" << "lvBOpportunity" << 2 << brainstorm;
    QTest::newRow("reorder onto itself") << "fraOpportunity" << "lvBOpportunity" << "lvBOpportunity" << 1 << "";
    QTest::newRow("ranking") << "fraAThreats" << "lvAThreat" << "lvAThreat" << 2 << analyze;
    QTest::newRow("ranking onto itself") << "fraAThreats" << "lvAThreat" << "lvAThreat" << 1 << "";
    QTest::newRow("unmapping") << "fraAnalyzeOpportunity" << "lvStrengthOp" << "lvOpportunity" << 1 << analyze;
    QTest::newRow("unmapping nothing") << "fraAnalyzeOpportunity" << "lvWeaknessOp" << "lvOpportunity" << 1 << "";
}

void TestDragDrop::reorderAndUnmapAreOfferedForSaving()
{
    QFETCH(QString, page);
    QFETCH(QString, list);
    QFETCH(QString, origin);
    QFETCH(int, droppedOn);
    QFETCH(QString, question);
    OpportunityMapping m;
    // The page under test and its stage are shown in place of the mapping page, so the dropped-on
    // list is laid out when rowPoint reads it.
    m.f.control(QStringLiteral("fraAnalyzeOpportunity"))->hide();
    m.f.control(page)->show();
    m.f.control(page.startsWith(u"fraA") ? QStringLiteral("fraAnalyze") : QStringLiteral("fraBrainstorm"))->show();
    m.fill({"S1"}, {}, {"O1"});
    // The mapping list now reads O1, O1-S1.
    m.map(m.l().lvStrengthOp, 1, m.l().lvOpportunity, 1);
    for (const QString key : {"X1", "X2"}) {
        m.l().lvBOpportunity.add(key, key.toLower(), OpportunityIcon);
        m.l().lvAThreat.add(key, key.toLower(), ThreatIcon);
    }
    // In the mapping list row 2 is the mapped strength to drag out; in the other lists row 1 is
    // dragged.
    m.l().byName(origin)->setSelected(m.l().byName(origin) == &m.l().lvOpportunity ? 2 : 1);
    // As after both stages were saved or opened.
    m.f.analyzeChanged = false;
    m.f.brainstormChanged = false;

    m.dropOn(*m.l().byName(list), droppedOn, *m.l().byName(origin));

    // No is queued for both prompts, and each ask function must still return true; the only prompt
    // text expected is the question for a changed stage.
    env->messages.answer({MsgResult::No, MsgResult::No});
    QVERIFY(askSaveBrainstorm(m.f));
    QVERIFY(askSaveAnalyze(m.f));
    QCOMPARE(env->messages.texts(), question.isEmpty() ? QStringList() : QStringList{question});
}

void TestDragDrop::dropEventsDriveTheMapping()
{
    OpportunityMapping m;
    m.fill({"S1"}, {"W1"}, {"O1", "O2"});
    StatementList &mapping = m.l().lvOpportunity;
    StatementList &weaknesses = m.l().lvWeaknessOp;

    // The user presses on W1, which selects it, and moves the mouse: the drag starts.
    StatementListView *weaknessView = m.view(weaknesses);
    const QPoint onW1 = m.rowPoint(weaknesses, 1);
    QTest::mousePress(weaknessView->viewport(), Qt::LeftButton, {}, onW1);
    QCOMPARE(weaknesses.selected(), 1);
    // Two moves, each twice the drag distance further from the press, pass the threshold at which
    // the view starts a drag; the started QDrag is then found as a child of the view.
    for (int step = 1; step <= 2; ++step)
        QTest::mouseMove(weaknessView->viewport(), onW1 + QPoint(0, step * 2 * QApplication::startDragDistance()));
    const auto *started = weaknessView->findChild<QDrag *>();
    QVERIFY(started);
    QCOMPARE(StatementListView::dragOrigin(started->mimeData()), std::optional<QString>(QStringLiteral("lvWeaknessOp")));
    // After the release the weaknesses still hold W1: starting a drag does not take the statement
    // out of its list.
    QTest::mouseRelease(weaknessView->viewport(), Qt::LeftButton);
    QCOMPARE(weaknesses.count(), 1);

    // It passes over the weaknesses and is dropped on O2.
    const Window::Drag drag(weaknesses);
    // Entering the weaknesses with their own drag records the kind "W", as listDragOver does when
    // called directly.
    QVERIFY(m.enter(drag, weaknesses, onW1));
    QCOMPARE(m.f.dragSource, QStringLiteral("W"));
    QVERIFY(m.drop(drag, mapping, m.rowPoint(mapping, 2)));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O2", "O2-W1"}));
    // O2 is at position 2, so W1 goes below it, and its new row at position 3 becomes selected.
    QCOMPARE(mapping.selected(), 3);
    QVERIFY(m.f.analyzeChanged);
    QCOMPARE(m.f.dragSource, QString());

    // A drag of W1 given up over the weaknesses leaves its new mapping alone ...
    m.f.analyzeChanged = false;
    // The drag still comes from the weaknesses, not the mapping list, so nothing is unmapped.
    QVERIFY(m.drop(drag, weaknesses, m.belowRows(weaknesses)));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O2", "O2-W1"}));
    QVERIFY(!m.f.analyzeChanged);

    // ... while the mapped row dragged out of the mapping list back onto the weaknesses goes.
    const Window::Drag mappedRow(mapping);
    // The new mapped row O2-W1 is still selected from the drop above, so this drag carries it out
    // and the drop removes it.
    QVERIFY(m.drop(mappedRow, weaknesses, m.belowRows(weaknesses)));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O2"}));
    QVERIFY(m.f.analyzeChanged);
}

void TestDragDrop::draggedStatementIsMappedWhateverTheDragCrosses()
{
    OpportunityMapping m;
    m.fill({"S1"}, {"W1"}, {"O1", "O2"});
    StatementList &mapping = m.l().lvOpportunity;
    StatementList &strengths = m.l().lvStrengthOp;
    StatementList &weaknesses = m.l().lvWeaknessOp;
    // Both statements are selected, so the map result shows which kind the drop used.
    strengths.setSelected(1);
    weaknesses.setSelected(1);

    // A weakness dragged across the strengths on its way to O1.
    const Window::Drag weakness(weaknesses);
    QVERIFY(m.enter(weakness, weaknesses, m.rowPoint(weaknesses, 1)));
    // Crossing the strengths does not change the recorded kind, which comes from the drag's
    // origin, so W1 and not S1 is mapped.
    QVERIFY(m.enter(weakness, strengths, m.rowPoint(strengths, 1)));
    QVERIFY(m.drop(weakness, mapping, m.rowPoint(mapping, 1)));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-W1", "O2"}));

    // A mapped row dragged out over the strengths and back onto a parent row maps no strength.
    const Window::Drag mappedRow(mapping);
    // A drag from the mapping list records no kind; crossing the strengths does not give it one.
    QVERIFY(m.enter(mappedRow, mapping, m.rowPoint(mapping, 2)));
    QVERIFY(m.enter(mappedRow, strengths, m.rowPoint(strengths, 1)));
    // Position 3 is O2, a parent row, yet nothing is mapped under it.
    QVERIFY(m.drop(mappedRow, mapping, m.rowPoint(mapping, 3)));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-W1", "O2"}));
    QVERIFY(env->messages.shown.empty());
}

void TestDragDrop::onlyStatementDragsAreTakenAndOnlyWhereTheyAct()
{
    OpportunityMapping m;
    m.fill({"S1"}, {}, {"O1"});
    m.l().lvStrengthOp.setSelected(1);
    // Sets the kind to "S", so the check after the loop shows refused drags leave it alone.
    listDragOver(m.f, &m.l().lvStrengthOp);
    StatementListView *target = m.view(m.l().lvOpportunity);

    // Text dragged in from elsewhere, or a row from another running copy of the program, is refused.
    QMimeData text;
    text.setText(QStringLiteral("O1"));
    const std::unique_ptr<QMimeData> otherCopy(StatementListView::dragData(m.l().lvStrengthOp));
    // The format is kept but its payload replaced, so the data still looks like a statement drag
    // while dragOrigin must reject it.
    otherCopy->setData(otherCopy->formats().constFirst(), QByteArrayLiteral("1:lvStrengthOp"));
    for (const QMimeData *foreign : std::initializer_list<const QMimeData *>{&text, otherCopy.get()}) {
        // A copy action is proposed here; the enter must be refused for its data alone.
        QDragEnterEvent enter(m.rowPoint(m.l().lvOpportunity, 1), Qt::CopyAction, foreign, Qt::LeftButton, {});
        QApplication::sendEvent(target->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(StatementListView::dragOrigin(foreign), std::nullopt);
    }
    QCOMPARE(m.f.dragSource, QStringLiteral("S"));
    // A list's own drag data reads back as that list's name, even for a list on a page not on
    // screen.
    QCOMPARE(StatementListView::dragOrigin(std::unique_ptr<QMimeData>(StatementListView::dragData(m.l().lvThreat)).get()),
             std::optional<QString>(QStringLiteral("lvThreat")));

    // Every list can start a drag; those whose drops do nothing do not take one.
    for (StatementList *list : m.l().all()) {
        StatementListView *view = m.view(*list);
        QVERIFY(view->dragEnabled());
        // The four lists whose drops do nothing are the brainstorm and analyze strength and
        // weakness lists.
        const bool acts = list != &m.l().lvBStrength && list != &m.l().lvBWeakness && list != &m.l().lvAStrength
            && list != &m.l().lvAWeakness;
        QCOMPARE(view->viewport()->acceptDrops(), acts);
    }
}

// Row c at position 3 is dragged. The marked row is the one a drop would put c just below, and 0
// means no row, where the drop would change nothing: the row above, c itself or below the last
// row.
void TestDragDrop::dragMarksTheRowAReorderGoesBelow_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("over"); // 0: below the last row
    QTest::addColumn<int>("marked");
    // Row c (third of a to e) is dragged.
    QTest::newRow("up onto the first") << "fraBrainstorm" << "fraOpportunity" << "lvBOpportunity" << 1 << 1;
    QTest::newRow("onto the row above it") << "fraBrainstorm" << "fraOpportunity" << "lvBOpportunity" << 2 << 0;
    QTest::newRow("onto itself") << "fraBrainstorm" << "fraThreats" << "lvBThreat" << 3 << 0;
    QTest::newRow("down onto the last") << "fraAnalyze" << "fraAOpportunity" << "lvAOpportunity" << 5 << 5;
    QTest::newRow("below the last row") << "fraAnalyze" << "fraAThreats" << "lvAThreat" << 0 << 0;
}

void TestDragDrop::dragMarksTheRowAReorderGoesBelow()
{
    QFETCH(QString, stage);
    QFETCH(QString, page);
    QFETCH(QString, list);
    QFETCH(int, over);
    QFETCH(int, marked);
    Window w(qPrintable(stage), qPrintable(page));
    StatementList &rows = *w.l().byName(list);
    for (int n = 0; n < 5; ++n)
        rows.add(QString(QChar(u'A' + n)), QString(QChar(u'a' + n)), OpportunityIcon);
    rows.setSelected(3);
    StatementListView *view = w.view(rows);
    // The window must be exposed before the viewport is grabbed, or the image would hold no
    // painted rows.
    QVERIFY(QTest::qWaitForWindowExposed(&w.f));

    const Window::Drag drag(rows);
    const QPoint point = over ? w.rowPoint(rows, over) : w.belowRows(rows);
    QVERIFY(w.enter(drag, rows, point));
    QCOMPARE(view->dropHighlight(), marked);

    // The marked row is framed in the highlight colour; of the others, only the dragged row, which is
    // selected, shows that colour.
    const QImage image = view->viewport()->grab().toImage();
    const QColor highlight = view->palette().color(QPalette::Highlight);
    for (int position = 1; position <= rows.count(); ++position) {
        // Row 3 is selected and so painted in the highlight colour anyway.
        if (position == 3)
            continue;
        const QRect band = view->visualRect(rows.index(position - 1, 0));
        // The pixel one below a row's top edge, halfway across, lies on the frame's top line when
        // that row is marked.
        const QColor edge = image.pixelColor(view->viewport()->width() / 2, band.top() + 1);
        QCOMPARE(edge == highlight, position == marked);
    }

    // Leaving the list, and dropping, take the mark away.
    QDragLeaveEvent leave;
    QApplication::sendEvent(view->viewport(), &leave);
    QCOMPARE(view->dropHighlight(), 0);
    // drop first enters again and so marks the row again; a mark of 0 afterwards shows that the
    // drop itself removes it.
    QVERIFY(w.drop(drag, rows, point));
    QCOMPARE(view->dropHighlight(), 0);
}

void TestDragDrop::dragMarksTheParentAMappingJoins()
{
    OpportunityMapping m;
    m.fill({"S1"}, {"W1"}, {"O1", "O2"});
    StatementList &mapping = m.l().lvOpportunity;
    StatementList &strengths = m.l().lvStrengthOp;
    StatementList &weaknesses = m.l().lvWeaknessOp;
    m.map(strengths, 1, mapping, 1);
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S1", "O2"}));
    StatementListView *view = m.view(mapping);

    // S1 is mapped under O1 already: only O2 would take it, and no mapped row ever does.
    strengths.setSelected(1);
    const Window::Drag strength(strengths);
    // O1 already holds S1 and row 2 is a mapped row, so neither is marked; O2 at position 3 is,
    // and below the rows nothing is.
    QVERIFY(m.enter(strength, mapping, m.rowPoint(mapping, 1)));
    QCOMPARE(view->dropHighlight(), 0);
    QVERIFY(m.enter(strength, mapping, m.rowPoint(mapping, 2)));
    QCOMPARE(view->dropHighlight(), 0);
    QVERIFY(m.enter(strength, mapping, m.rowPoint(mapping, 3)));
    QCOMPARE(view->dropHighlight(), 3);
    QVERIFY(m.enter(strength, mapping, m.belowRows(mapping)));
    QCOMPARE(view->dropHighlight(), 0);

    weaknesses.setSelected(1);
    const Window::Drag weakness(weaknesses);
    // W1 is not under O1 yet, so O1 is marked.
    QVERIFY(m.enter(weakness, mapping, m.rowPoint(mapping, 1)));
    QCOMPARE(view->dropHighlight(), 1);

    // A mapped row dragged back onto its list is taken away: no row there receives anything.
    mapping.setSelected(2);
    const Window::Drag mappedRow(mapping);
    // The drag comes from the mapping list with O1-S1 selected.
    QVERIFY(m.enter(mappedRow, strengths, m.rowPoint(strengths, 1)));
    QCOMPARE(m.view(strengths)->dropHighlight(), 0);
    QVERIFY(env->messages.shown.empty());
}

void TestDragDrop::markFollowsTheRowUnderARestingPointerAsTheListScrolls()
{
    Window w("fraAnalyze", "fraAOpportunity");
    StatementList &rows = w.l().lvAOpportunity;
    // Forty rows are more than the view shows, so it can scroll.
    for (int n = 1; n <= 40; ++n)
        rows.add(QStringLiteral("O%1").arg(n), QStringLiteral("o%1").arg(n), OpportunityIcon);
    StatementListView *view = w.view(rows);
    QVERIFY(QTest::qWaitForWindowExposed(&w.f));
    QScrollBar *scroll = view->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    rows.setSelected(40);

    // The last row is dragged up to the top row in sight, where the pointer rests in the list's scroll margin.
    const QPoint point = w.rowPoint(rows, view->hitTest({5, 5}));
    const Window::Drag drag(rows);
    QVERIFY(w.enter(drag, rows, point));
    const int markedFirst = view->dropHighlight();
    // The last row dragged up is marked at the row under the pointer, the row it would go below.
    QCOMPARE(markedFirst, view->hitTest(point));

    // The list scrolls under the pointer, as it does near its edge during a drag, with no move of the pointer.
    scroll->setValue(scroll->value() - 3);
    // The mark has followed the scroll to the row now under the same point, without a new move
    // event.
    const int marked = view->dropHighlight();
    QCOMPARE(marked, view->hitTest(point));
    QVERIFY(marked != markedFirst);

    // The drop lands where the mark says.
    QDropEvent drop(QPointF(point), Qt::MoveAction, drag.data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &drop);
    // The dragged row lands just below the marked one, so O40 is now at position marked + 1.
    QCOMPARE(rows.key(marked + 1), QStringLiteral("O40"));
}

// Builds the application object and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDragDrop)
#include "test_drag_drop.moc"
