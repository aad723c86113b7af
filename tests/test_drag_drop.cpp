#include "app/main_window.h"
#include "app/mod_main.h"
#include "files/save_prompts.h"
#include "lists/list_drag_drop.h"
#include "lists/mapping_rows.h"
#include "lists/statement_list_view.h"
#include "support/list_contents.h"
#include "support/test_platform.h"

#include <QAbstractItemModelTester>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <memory>

using namespace quennel;
using quennel::test::keysOf;
using quennel::test::subItemsOf;
using quennel::test::textsOf;

namespace {

// The main window with one page of a stage on screen.
struct Window {
    Window(const char *stage, const char *page)
    {
        f.show();
        f.control(QLatin1String(stage))->show();
        f.control(QLatin1String(page))->show();
    }

    StatementLists &l() { return f.lists; }
    StatementListView *view(const StatementList &list) const { return f.listView(list.name()); }

    // The middle of a row of a list, in its viewport.
    QPoint rowPoint(const StatementList &list, int position) const
    {
        return view(list)->visualRect(list.index(position - 1, 0)).center();
    }
    // A point of the list below its last row.
    QPoint belowRows(const StatementList &list) const
    {
        return {10, view(list)->viewport()->height() - 2};
    }

    void dropOn(StatementList &list, int position) { listDragDrop(f, list, rowPoint(list, position)); }

    // Drags the selected row of source over its list and drops it on a row of the mapping list.
    void map(StatementList &source, int statement, StatementList &mapping, int parent)
    {
        source.setSelected(statement);
        listDragOver(f, &source);
        dropOn(mapping, parent);
    }

    // The drag events a real drag of a row of origin sends to a list, as the window system delivers them.
    struct Drag {
        explicit Drag(const StatementList &origin) : data(StatementListView::dragData(origin)) {}
        std::unique_ptr<QMimeData> data;
    };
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
        if (!enter(drag, list, point))
            return false;
        QDropEvent drop(QPointF(point), Qt::MoveAction, drag.data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(view(list)->viewport(), &drop);
        return drop.isAccepted() && drop.dropAction() == Qt::MoveAction;
    }

    frmMain f;
};

struct OpportunityMapping : Window {
    OpportunityMapping() : Window("fraAnalyze", "fraAnalyzeOpportunity") {}

    // Statements as the merge puts them on the page, each with its contributor's prefix.
    void statement(StatementList &list, const QString &key, int icon)
    {
        list.setSubItem(list.add(key, key.toLower() + QStringLiteral(" text"), icon), "[" + key + "]: ");
    }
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

class TestDragDrop : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dropMovesTheRowJustBelowTheTarget_data();
    void dropMovesTheRowJustBelowTheTarget();
    void movedRowKeepsWhatItHolds();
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
    void reorderAndUnmapLeaveTheDataUnchanged();
    void dropEventsDriveTheMapping();
    void draggedStatementIsMappedWhateverTheDragCrosses();
    void onlyStatementDragsAreTakenAndOnlyWhereTheyAct();
    void dragMarksTheRowAReorderGoesBelow_data();
    void dragMarksTheRowAReorderGoesBelow();
    void dragMarksTheParentAMappingJoins();

private:
    std::unique_ptr<test::TestPlatform> env;
};

void TestDragDrop::init()
{
    env = std::make_unique<test::TestPlatform>();
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
}

void TestDragDrop::cleanup() { env.reset(); }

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
            QTest::addRow("%s: %s", l.list, name) << l.stage << l.page << l.list << dragged << droppedOn << order;
        };
        row("up onto the first", 3, 1, "acbde");
        row("down", 1, 3, "bcade");
        row("onto itself", 5, 5, "abcde");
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
    for (int n = 0; n < 5; ++n)
        rows.add(QString(QChar(u'A' + n)), QString(QChar(u'a' + n)), OpportunityIcon);
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QPersistentModelIndex draggedRow = rows.index(dragged - 1, 0);

    rows.setSelected(dragged);
    listDragDrop(w.f, rows, droppedOn ? w.rowPoint(rows, droppedOn) : w.belowRows(rows));

    QCOMPARE(textsOf(rows).join(QString()), order);
    QCOMPARE(keysOf(rows).join(QString()), order.toUpper());
    for (int position = 1; position <= 5; ++position)
        QCOMPARE(rows.positionOfKey(rows.key(position)), position);
    QCOMPARE(draggedRow.data().toString(), QString(QChar(u'a' + dragged - 1)));
    const int movedTo = static_cast<int>(order.indexOf(QChar(u'a' + dragged - 1))) + 1;
    QCOMPARE(rows.selected(), movedTo);
    QVERIFY(!w.f.analyzeChanged);
    QVERIFY(!w.f.brainstormChanged);
}

void TestDragDrop::movedRowKeepsWhatItHolds()
{
    Window brainstorm("fraBrainstorm", "fraOpportunity");
    StatementList &plain = brainstorm.l().lvBOpportunity;
    plain.add(QString(), QStringLiteral("put back by undo"), OpportunityIcon);
    plain.add(QStringLiteral("O2"), QStringLiteral("keyed"), OpportunityIcon);
    plain.setSelected(1);
    brainstorm.dropOn(plain, 2);
    QCOMPARE(keysOf(plain), (QStringList{"O2", ""}));
    QCOMPARE(plain.icon(2), int(OpportunityIcon));
    QCOMPARE(plain.positionOfKey(QStringLiteral("O2")), 1);

    Window analyze("fraAnalyze", "fraAThreats");
    StatementList &merged = analyze.l().lvAThreat;
    for (const QString key : {"T1", "T2", "T3"})
        merged.setSubItem(merged.add(key, key.toLower(), ThreatIcon), "[" + key + "]: ");
    analyze.l().lvThreat.add(QStringLiteral("T1"), QStringLiteral("t1"), ThreatIcon);
    analyze.l().lvThreat.add(QStringLiteral("T2"), QStringLiteral("t2"), ThreatIcon);
    merged.setSelected(3);
    analyze.dropOn(merged, 1);
    QCOMPARE(keysOf(merged), (QStringList{"T1", "T3", "T2"}));
    QCOMPARE(textsOf(merged), (QStringList{"t1", "t3", "t2"}));
    QCOMPARE(subItemsOf(merged), (QStringList{"[T1]: ", "[T3]: ", "[T2]: "}));
    QCOMPARE(merged.positionOfKey(QStringLiteral("T3")), 2);
    // Only the consolidation list moves; the parent rows keep their order.
    QCOMPARE(keysOf(analyze.l().lvThreat), (QStringList{"T1", "T2"}));
}

void TestDragDrop::mappedRowsStandStrengthsFirstNewestFirst()
{
    OpportunityMapping m;
    m.fill({"S1", "S2"}, {"W1", "W2"}, {"O1", "O2"});
    StatementList &mapping = m.l().lvOpportunity;
    m.map(m.l().lvStrengthOp, 1, mapping, 1);
    m.map(m.l().lvWeaknessOp, 1, mapping, 1);
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S1", "O1-W1", "O2"}));

    m.f.analyzeChanged = false;
    m.map(m.l().lvStrengthOp, 2, mapping, 1);
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S2", "O1-S1", "O1-W1", "O2"}));
    QCOMPARE(mapping.selected(), 2);
    QVERIFY(m.f.analyzeChanged);
    QCOMPARE(m.f.dragSource, QString());

    m.map(m.l().lvWeaknessOp, 2, mapping, 1);
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S2", "O1-S1", "O1-W2", "O1-W1", "O2"}));
    QCOMPARE(mapping.selected(), 4);

    QCOMPARE(textsOf(mapping), (QStringList{"o1 text", "s2 text", "s1 text", "w2 text", "w1 text", "o2 text"}));
    QCOMPARE(subItemsOf(mapping), (QStringList{"[O1]: ", "[S2]: ", "[S1]: ", "[W2]: ", "[W1]: ", "[O2]: "}));
    for (int position : {2, 3, 4, 5}) {
        const bool strength = position < 4;
        QCOMPARE(mapping.icon(position), int(strength ? StrengthIcon : WeaknessIcon));
        QCOMPARE(mapping.textColor(position), strength ? QColor(0, 120, 60) : QColor(200, 0, 0));
        QCOMPARE(mapping.indent(position), 2);
    }
    for (int parent : {1, 6}) {
        QCOMPARE(mapping.indent(parent), 0);
        QVERIFY(!mapping.textColor(parent).isValid());
    }
    // The statements stay in their own lists.
    QCOMPARE(m.l().lvStrengthOp.count(), 2);
    QCOMPARE(m.l().lvWeaknessOp.count(), 2);
    QVERIFY(env->messages.shown.empty());
}

void TestDragDrop::mappingOntoTheLastParentAppends()
{
    OpportunityMapping m;
    m.fill({"S1"}, {"W1"}, {"O1", "O2"});
    StatementList &mapping = m.l().lvOpportunity;
    m.map(m.l().lvStrengthOp, 1, mapping, 1);
    m.map(m.l().lvWeaknessOp, 1, mapping, 3);
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S1", "O2", "O2-W1"}));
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
    w.map(strengths, 1, mapping, 1);

    QCOMPARE(env->messages.texts(), QStringList{message});
    QCOMPARE(env->messages.shown.front().style, 64);
    QCOMPARE(env->messages.shown.front().title, QStringLiteral("Quennel"));
    QCOMPARE(keysOf(mapping), (QStringList{p + "1", p + "1-S1", p + "2"}));
    QCOMPARE(w.f.dragSource, QStringLiteral("S"));
    QVERIFY(!w.f.analyzeChanged);

    w.dropOn(mapping, 3);
    QCOMPARE(keysOf(mapping), (QStringList{p + "1", p + "1-S1", p + "2", p + "2-S1"}));
    QCOMPARE(env->messages.shown.size(), size_t(1));
}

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
    m.l().lvStrengthOp.setSelected(selected ? 2 : 0);
    listDragOver(m.f, m.l().byName(origin));
    const QString kind = m.f.dragSource;

    listDragDrop(m.f, mapping, droppedOn ? m.rowPoint(mapping, droppedOn) : m.belowRows(mapping));

    QCOMPARE(keysOf(mapping), before);
    QCOMPARE(m.f.analyzeChanged, changed);
    QCOMPARE(m.f.dragSource, changed ? QString() : kind);
    QVERIFY(env->messages.shown.empty());
}

void TestDragDrop::dropOnASourceListUnmapsTheSelectedRowOfItsKind_data()
{
    QTest::addColumn<bool>("threats");
    QTest::addColumn<bool>("ontoWeaknesses");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<QStringList>("left");
    // The mapping rows: parent 1, its strength, its weakness, parent 2.
    for (bool threats : {false, true}) {
        const QString p = threats ? QStringLiteral("T") : QStringLiteral("O");
        const QStringList all{p + "1", p + "1-S1", p + "1-W1", p + "2"};
        const char *page = threats ? "threats" : "opportunities";
        QTest::addRow("%s: strength row onto strengths", page) << threats << false << 2 << QStringList{p + "1", p + "1-W1", p + "2"};
        QTest::addRow("%s: weakness row onto weaknesses", page) << threats << true << 3 << QStringList{p + "1", p + "1-S1", p + "2"};
        QTest::addRow("%s: strength row onto weaknesses", page) << threats << true << 2 << all;
        QTest::addRow("%s: parent row onto strengths", page) << threats << false << 1 << all;
        QTest::addRow("%s: nothing selected", page) << threats << false << 0 << all;
    }
}

void TestDragDrop::dropOnASourceListUnmapsTheSelectedRowOfItsKind()
{
    QFETCH(bool, threats);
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
    w.map(weaknesses, 1, mapping, 1);
    w.map(strengths, 1, mapping, 1);
    mapping.setSelected(selectedRow);
    w.f.analyzeChanged = false;
    w.f.dragSource = QStringLiteral("W");

    // The drop point plays no part: below the rows does the same as on one.
    StatementList &target = ontoWeaknesses ? weaknesses : strengths;
    listDragDrop(w.f, target, w.belowRows(target));

    QCOMPARE(keysOf(mapping), left);
    QVERIFY(!w.f.analyzeChanged);
    QCOMPARE(w.f.dragSource, QStringLiteral("W"));
    QCOMPARE(strengths.count(), 1);
    QCOMPARE(weaknesses.count(), 1);
}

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

void TestDragDrop::reorderAndUnmapLeaveTheDataUnchanged()
{
    OpportunityMapping m;
    m.fill({"S1"}, {}, {"O1"});
    m.map(m.l().lvStrengthOp, 1, m.l().lvOpportunity, 1);
    m.l().lvAOpportunity.add(QStringLiteral("O1"), QStringLiteral("o1"), OpportunityIcon);
    m.l().lvAOpportunity.add(QStringLiteral("O2"), QStringLiteral("o2"), OpportunityIcon);
    // As after an analyze file was opened.
    m.f.analyzeChanged = false;

    listDragDrop(m.f, m.l().lvStrengthOp, m.rowPoint(m.l().lvStrengthOp, 1));
    m.l().lvAOpportunity.setSelected(1);
    m.f.control(QStringLiteral("fraAnalyzeOpportunity"))->hide();
    m.f.control(QStringLiteral("fraAOpportunity"))->show();
    m.dropOn(m.l().lvAOpportunity, 2);

    QCOMPARE(keysOf(m.l().lvOpportunity), QStringList{"O1"});
    QCOMPARE(keysOf(m.l().lvAOpportunity), (QStringList{"O2", "O1"}));
    QVERIFY(!m.f.analyzeChanged);
    QVERIFY(askSaveAnalyze(m.f));
    QVERIFY(env->messages.shown.empty());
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
    for (int step = 1; step <= 2; ++step)
        QTest::mouseMove(weaknessView->viewport(), onW1 + QPoint(0, step * 2 * QApplication::startDragDistance()));
    const auto *started = weaknessView->findChild<QDrag *>();
    QVERIFY(started);
    QCOMPARE(StatementListView::dragOrigin(started->mimeData()), std::optional<QString>(QStringLiteral("lvWeaknessOp")));
    QTest::mouseRelease(weaknessView->viewport(), Qt::LeftButton);
    QCOMPARE(weaknesses.count(), 1);

    // It passes over the weaknesses and is dropped on O2.
    const Window::Drag drag(weaknesses);
    QVERIFY(m.enter(drag, weaknesses, onW1));
    QCOMPARE(m.f.dragSource, QStringLiteral("W"));
    QVERIFY(m.drop(drag, mapping, m.rowPoint(mapping, 2)));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O2", "O2-W1"}));
    QCOMPARE(mapping.selected(), 3);
    QVERIFY(m.f.analyzeChanged);
    QCOMPARE(m.f.dragSource, QString());

    // Dragged back onto the weaknesses, the new mapped row goes again.
    QVERIFY(m.drop(drag, weaknesses, m.belowRows(weaknesses)));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O2"}));
}

void TestDragDrop::draggedStatementIsMappedWhateverTheDragCrosses()
{
    OpportunityMapping m;
    m.fill({"S1"}, {"W1"}, {"O1", "O2"});
    StatementList &mapping = m.l().lvOpportunity;
    StatementList &strengths = m.l().lvStrengthOp;
    StatementList &weaknesses = m.l().lvWeaknessOp;
    strengths.setSelected(1);
    weaknesses.setSelected(1);

    // A weakness dragged across the strengths on its way to O1.
    const Window::Drag weakness(weaknesses);
    QVERIFY(m.enter(weakness, weaknesses, m.rowPoint(weaknesses, 1)));
    QVERIFY(m.enter(weakness, strengths, m.rowPoint(strengths, 1)));
    QVERIFY(m.drop(weakness, mapping, m.rowPoint(mapping, 1)));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-W1", "O2"}));

    // A mapped row dragged out over the strengths and back onto a parent row maps no strength.
    const Window::Drag mappedRow(mapping);
    QVERIFY(m.enter(mappedRow, mapping, m.rowPoint(mapping, 2)));
    QVERIFY(m.enter(mappedRow, strengths, m.rowPoint(strengths, 1)));
    QVERIFY(m.drop(mappedRow, mapping, m.rowPoint(mapping, 3)));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-W1", "O2"}));
    QVERIFY(env->messages.shown.empty());
}

void TestDragDrop::onlyStatementDragsAreTakenAndOnlyWhereTheyAct()
{
    OpportunityMapping m;
    m.fill({"S1"}, {}, {"O1"});
    m.l().lvStrengthOp.setSelected(1);
    listDragOver(m.f, &m.l().lvStrengthOp);
    StatementListView *target = m.view(m.l().lvOpportunity);

    // Text dragged in from elsewhere, or a row from another running copy of the program, is refused.
    QMimeData text;
    text.setText(QStringLiteral("O1"));
    const std::unique_ptr<QMimeData> otherCopy(StatementListView::dragData(m.l().lvStrengthOp));
    otherCopy->setData(otherCopy->formats().constFirst(), QByteArrayLiteral("1:lvStrengthOp"));
    for (const QMimeData *foreign : std::initializer_list<const QMimeData *>{&text, otherCopy.get()}) {
        QDragEnterEvent enter(m.rowPoint(m.l().lvOpportunity, 1), Qt::CopyAction, foreign, Qt::LeftButton, {});
        QApplication::sendEvent(target->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(StatementListView::dragOrigin(foreign), std::nullopt);
    }
    QCOMPARE(m.f.dragSource, QStringLiteral("S"));
    QCOMPARE(StatementListView::dragOrigin(std::unique_ptr<QMimeData>(StatementListView::dragData(m.l().lvThreat)).get()),
             std::optional<QString>(QStringLiteral("lvThreat")));

    // Every list can start a drag; those whose drops do nothing do not take one.
    for (StatementList *list : m.l().all()) {
        StatementListView *view = m.view(*list);
        QVERIFY(view->dragEnabled());
        const bool acts = list != &m.l().lvBStrength && list != &m.l().lvBWeakness && list != &m.l().lvAStrength
            && list != &m.l().lvAWeakness;
        QCOMPARE(view->viewport()->acceptDrops(), acts);
    }
}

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
        if (position == 3)
            continue;
        const QRect band = view->visualRect(rows.index(position - 1, 0));
        const QColor edge = image.pixelColor(view->viewport()->width() / 2, band.top() + 1);
        QCOMPARE(edge == highlight, position == marked);
    }

    // Leaving the list, and dropping, take the mark away.
    QDragLeaveEvent leave;
    QApplication::sendEvent(view->viewport(), &leave);
    QCOMPARE(view->dropHighlight(), 0);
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
    QVERIFY(m.enter(weakness, mapping, m.rowPoint(mapping, 1)));
    QCOMPARE(view->dropHighlight(), 1);

    // A mapped row dragged back onto its list is taken away: no row there receives anything.
    mapping.setSelected(2);
    const Window::Drag mappedRow(mapping);
    QVERIFY(m.enter(mappedRow, strengths, m.rowPoint(strengths, 1)));
    QCOMPARE(m.view(strengths)->dropHighlight(), 0);
    QVERIFY(env->messages.shown.empty());
}

QTEST_MAIN(TestDragDrop)
#include "test_drag_drop.moc"
