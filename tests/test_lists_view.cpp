/*
 * Checks StatementListView on its own and on the main window: the page and columns each list sits
 * in, which row lies under a point, the tool tip text, and how far row indentation moves a row.
 * Each test builds its own StatementLists, or a whole frmMain, inside a fresh test::TestPlatform
 * made in init and dropped in cleanup, so no list state carries from one test to the next. Tool
 * tips are read in two ways. One is list.toolTip() after synthetic pointer moves. The other is the
 * QLabel that Qt puts on screen after a ToolTip help event, flattened to plain text. Indentation
 * is measured from the pixels of a grabbed viewport image.
 */
#include "app/main_window.h"
#include "app/mod_main.h"
#include "lists/statement_list_view.h"
#include "lists/statement_lists.h"
#include "support/test_platform.h"

#include <QHeaderView>
#include <QLabel>
#include <QTextDocument>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

using namespace quennel;

namespace {

// Item views get mouse events through their viewport, so the move goes there and not to the view.
// The global position is mapped from the same point, so handlers that read either position agree.
// No button is held, so this is a hover and not a drag.
void movePointer(StatementListView &view, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, view.viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
}

// A shown view of a list that holds one statement with its contributor.
struct OneStatementView {
    // Members are built in declaration order. lists comes first, list binds to one of its lists
    // through the dereferenced byName, so the name must be one that StatementLists knows, and view
    // then wraps list. The row is added after show, so it reaches the view through the model's
    // insert path. Index 1 in setSubItem is the row just added, because these list calls count
    // rows from one (compare hitTest below).
    OneStatementView(const QString &name, const QString &contributor, const QString &text)
        : list(*lists.byName(name)), view(list, nullptr)
    {
        view.resize(300, 200);
        view.show();
        list.add(QStringLiteral("O1"), text, OpportunityIcon);
        list.setSubItem(1, contributor);
    }
    // Declared before list and view, which refer into it, so it is destroyed after both of them.
    StatementLists lists;
    StatementList &list;
    StatementListView view;
};

// Rests the pointer on the first row and asks for its tip, as the pause of a real pointer does.
void hoverFirstRow(StatementListView &view, const StatementList &list)
{
    // The centre of row 0's rect lies in the text column. The move comes first so the view has the
    // row under the pointer. The help event then asks for the tip directly, without waiting for
    // the hover delay.
    const QPoint point = view.visualRect(list.index(0, 0)).center();
    movePointer(view, point);
    QHelpEvent help(QEvent::ToolTip, point, view.viewport()->mapToGlobal(point));
    QApplication::sendEvent(view.viewport(), &help);
}

// The leftmost column of a row's band where its green quadrant icon is drawn.
int firstIconColumn(const QImage &image, int top, int bottom)
{
    // Scans column by column from the left, and down each column from top to bottom - 1, so the
    // first match is the leftmost x that holds a strongly green pixel. It returns -1 when no pixel
    // in the band passes the test. The thresholds (green above 100, red and blue below 80) match
    // saturated green and not grey or white.
    for (int x = 0; x < image.width(); ++x)
        for (int y = top; y < bottom; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.green() > 100 && pixel.red() < 80 && pixel.blue() < 80)
                return x;
        }
    return -1;
}

// The tool tip on screen, if one is shown.
QLabel *shownTip()
{
    // Qt shows a tip as a top-level QLabel named qtooltip_label. Visibility is also checked, so a
    // label that exists but is hidden counts as no tip.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *tip = qobject_cast<QLabel *>(widget);
        if (tip && tip->objectName() == u"qtooltip_label" && tip->isVisible())
            return tip;
    }
    return nullptr;
}

// The text a shown tool tip reads as on screen, whatever markup it was given, with "\n" between its lines.
QString shownToolTip()
{
    if (QLabel *tip = shownTip()) {
        // Plain text is returned as it is. Rich text is laid out in a QTextDocument and flattened,
        // which turns the label's line breaks into newlines. Non-breaking spaces are then replaced
        // so the result compares equal to text with ordinary spaces.
        if (!Qt::mightBeRichText(tip->text()))
            return tip->text();
        QTextDocument document;
        document.setHtml(tip->text());
        return document.toPlainText().replace(QChar::Nbsp, u' ');
    }
    // With no tip shown the result is an empty string; QTRY_COMPARE keeps polling while it sees
    // this.
    return {};
}

} // namespace

// Each slot runs between init and cleanup, so every test gets its own platform.
class TestListsView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsShowOnTheirPagesWithTheirColumns_data();
    void listsShowOnTheirPagesWithTheirColumns();
    void hitTestFindsTheRowUnderAPoint();
    void pointerMovesDriveTheToolTip_data();
    void pointerMovesDriveTheToolTip();
    void toolTipsShowTheirTextLiterally_data();
    void toolTipsShowTheirTextLiterally();
    void longToolTipsWrapWithinTheScreen_data();
    void longToolTipsWrapWithinTheScreen();
    void indentShiftsTheRowBySmallIconWidths();

private:
    // Owned for one test only: made in init and reset in cleanup.
    std::unique_ptr<test::TestPlatform> env;
};

void TestListsView::init()
{
    // modMain::appTitle is a global, so it is set again before every test rather than once.
    env = std::make_unique<test::TestPlatform>();
    modMain::appTitle = QStringLiteral("Quennel");
}

void TestListsView::cleanup() { env.reset(); }

// Each row gives a list's name, the page widget that must be its parent, the pixel width of its
// text column and its column count. In every two-column list the second column is kept hidden at
// width zero.
void TestListsView::listsShowOnTheirPagesWithTheirColumns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("textColumnPixels");
    QTest::addColumn<int>("columns");
    QTest::newRow("lvBStrength") << "lvBStrength" << "fraStrength" << 669 << 1;
    QTest::newRow("lvAStrength") << "lvAStrength" << "fraASSummary" << 709 << 2;
    QTest::newRow("lvAWeakness") << "lvAWeakness" << "fraAWeakness" << 669 << 2;
    QTest::newRow("lvOpportunity") << "lvOpportunity" << "fraAnalyzeOpportunity" << 407 << 2;
    QTest::newRow("lvWeaknessTh") << "lvWeaknessTh" << "fraAnalyzeThreat" << 407 << 2;
}

void TestListsView::listsShowOnTheirPagesWithTheirColumns()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(int, textColumnPixels);
    QFETCH(int, columns);

    // A whole main window is built, so the lists and views it creates are checked, not ones made
    // by the test.
    frmMain f;
    StatementListView *view = f.listView(name);
    QVERIFY(view);
    // The view must show the very list object held by the window's StatementLists (compared by
    // address). It must also share that list's selection model, which is checked last, so a
    // selection made on either side is seen by both.
    QCOMPARE(&view->list(), f.lists.byName(name));
    QCOMPARE(view->parentWidget()->objectName(), page);
    QCOMPARE(view->model()->columnCount(), columns);
    QCOMPARE(view->columnWidth(0), textColumnPixels);
    // The text column is wider than the list, so a long statement scrolls sideways.
    QVERIFY(textColumnPixels > view->width());
    // Only two-column lists have a second column; it must be both collapsed to zero width and
    // hidden.
    if (columns == 2) {
        QCOMPARE(view->columnWidth(1), 0);
        QVERIFY(view->isColumnHidden(1));
    }
    // Every list uses regular 9 point Verdana, flat rows with no root decoration, and single
    // selection.
    QCOMPARE(view->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(view->font().pointSizeF(), 9.0);
    QVERIFY(!view->font().bold());
    QVERIFY(!view->rootIsDecorated());
    QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view->selectionModel(), f.lists.byName(name)->selectionModel());
}

void TestListsView::hitTestFindsTheRowUnderAPoint()
{
    StatementLists lists;
    StatementListView view(lists.lvBThreat, nullptr);
    view.resize(300, 200);
    view.show();
    for (const char *text : {"one", "two", "three"})
        lists.lvBThreat.add(QString(), QString::fromLatin1(text), ThreatIcon);

    // hitTest counts rows from one and gives 0 below the last row. Here the three short rows leave
    // the bottom-left corner of a 200-pixel-high view empty, so (5, height - 2) gives 0.
    QCOMPARE(view.hitTest(view.visualRect(lists.lvBThreat.index(0, 0)).center()), 1);
    QCOMPARE(view.hitTest(view.visualRect(lists.lvBThreat.index(2, 0)).center()), 3);
    QCOMPARE(view.hitTest(QPoint(5, view.viewport()->height() - 2)), 0);
}

// Over a row, the analyze, copy and mapping lists show the contributor joined to the text, and
// they clear the tip over empty space. The brainstorm list shows only the text and keeps that tip
// when the pointer leaves the rows.
void TestListsView::pointerMovesDriveTheToolTip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("overRow");
    QTest::addColumn<QString>("overEmptyArea");
    QTest::newRow("analyze list") << "lvAStrength" << "[Anna]: Good team" << "";
    QTest::newRow("copy list") << "lvStrengthTh" << "[Anna]: Good team" << "";
    QTest::newRow("mapping list") << "lvThreat" << "[Anna]: Good team" << "";
    QTest::newRow("brainstorm list") << "lvBStrength" << "Good team" << "Good team";
}

void TestListsView::pointerMovesDriveTheToolTip()
{
    QFETCH(QString, name);
    QFETCH(QString, overRow);
    QFETCH(QString, overEmptyArea);

    StatementLists lists;
    StatementList &list = *lists.byName(name);
    StatementListView view(list, nullptr);
    view.resize(300, 200);
    view.show();
    // The statement and its contributor are both set before the first move, so that move sees a
    // complete row.
    list.add(QStringLiteral("S1"), QStringLiteral("Good team"), StrengthIcon);
    list.setSubItem(1, QStringLiteral("[Anna]: "));

    // list.toolTip() is read straight after each move with no event processing, so the tip text
    // has to be set within the move's handling.
    movePointer(view, view.visualRect(list.index(0, 0)).center());
    QCOMPARE(list.toolTip(), overRow);
    movePointer(view, QPoint(5, view.viewport()->height() - 2));
    QCOMPARE(list.toolTip(), overEmptyArea);
}

void TestListsView::toolTipsShowTheirTextLiterally_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("contributor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Each text holds characters that would act as markup in rich text: comparisons, tags in a
    // contributor, and an entity followed by two spaces. The expected text equals the source every
    // time, so the tip must show these as literal characters, with the double space kept.
    QTest::newRow("comparisons") << "lvBOpportunity" << "" << "Price a < b and c > d for us"
                                 << "Price a < b and c > d for us";
    QTest::newRow("tags in a contributor") << "lvAStrength" << "[<b>Anna</b>]: " << "Good team"
                                           << "[<b>Anna</b>]: Good team";
    QTest::newRow("entities and spaces") << "lvOpportunity" << "" << "R&amp;D  <i>first</i>"
                                         << "R&amp;D  <i>first</i>";
}

void TestListsView::toolTipsShowTheirTextLiterally()
{
    QFETCH(QString, name);
    QFETCH(QString, contributor);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    // Waits until the view is exposed, so visualRect and the tip's placement refer to a shown
    // widget.
    OneStatementView one(name, contributor, text);
    QVERIFY(QTest::qWaitForWindowExposed(&one.view));

    hoverFirstRow(one.view, one.list);
    // Showing the tip may go through the event loop, so the comparison is retried with events
    // processed until it passes or times out.
    QTRY_COMPARE(shownToolTip(), shown);
}

void TestListsView::longToolTipsWrapWithinTheScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("contributor");
    QTest::addColumn<QString>("text");
    // Every text is too wide for one line. The first is 25 copies of a 10-character group, trimmed
    // to 249 characters. The second is one 255-character word with no break point. The third is 13
    // copies of a 20-character markup-like group, 260 characters, that must still show literally.
    QTest::newRow("words") << "lvBStrength" << "" << QStringLiteral("MWMWMWMWM ").repeated(25).trimmed();
    QTest::newRow("one long word") << "lvAStrength" << "[Anna]: " << QString(255, u'W');
    QTest::newRow("markup") << "lvThreat" << "[<b>Bo</b>]: "
                            << QStringLiteral("<b>WM</b>  &amp; <i>").repeated(13);
}

void TestListsView::longToolTipsWrapWithinTheScreen()
{
    QFETCH(QString, name);
    QFETCH(QString, contributor);
    QFETCH(QString, text);

    OneStatementView one(name, contributor, text);
    QVERIFY(QTest::qWaitForWindowExposed(&one.view));
    // Only multi-column lists put the contributor in front of the text. So the expected tip is
    // contributor plus text for those, and the text alone for a one-column list.
    const QString tipText = one.list.columnCount() > 1 ? contributor + text : text;
    const QRect screen = one.view.screen()->availableGeometry();
    // On one line the tip would run off the screen.
    QVERIFY(QFontMetrics(QToolTip::font()).horizontalAdvance(tipText) > screen.width());

    hoverFirstRow(one.view, one.list);
    QTRY_VERIFY(shownTip());

    // Wrapping may only add line breaks. With every newline removed the exact text must come back,
    // so spaces at wrap points stay and the one long word is broken inside the word.
    QCOMPARE(shownToolTip().remove(u'\n'), tipText);
    // The whole label rectangle must lie within the available screen area. On failure, the message
    // gives its width and x.
    QVERIFY2(screen.contains(shownTip()->geometry()),
             qPrintable(QStringLiteral("tip %1 px wide at x %2").arg(shownTip()->width()).arg(shownTip()->x())));
    // At least one newline shows that the tip really wrapped, rather than fitting on the screen
    // some other way.
    QVERIFY(shownToolTip().count(u'\n') > 0);
}

void TestListsView::indentShiftsTheRowBySmallIconWidths()
{
    StatementLists lists;
    StatementList &list = lists.lvOpportunity;
    StatementListView view(list, nullptr);
    view.setColumnWidthsTwips({6110, 0}, 15);
    view.resize(400, 200);
    view.show();
    list.add(QStringLiteral("O1"), QStringLiteral("Opportunity"), OpportunityIcon);
    list.add(QStringLiteral("O1-S1"), QStringLiteral("Opportunity"), StrengthIcon);
    // Both arguments are 2. The second row, O1-S1, is the one expected to move, and by two steps.
    setListItemIndent(list, 2, 2);
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Icon positions are measured in drawn pixels of the grabbed viewport, not read from the
    // view's geometry.
    const QImage image = view.viewport()->grab().toImage();
    const QRect parent = view.visualRect(list.index(0, 0));
    const QRect mapped = view.visualRect(list.index(1, 0));
    const int parentStart = firstIconColumn(image, parent.top(), parent.bottom());
    const int mappedStart = firstIconColumn(image, mapped.top(), mapped.bottom());
    // A parent row with no green pixel would give -1 and make the difference meaningless, so a hit
    // is checked first.
    QVERIFY(parentStart >= 0);
    // Each step is one 16-pixel small icon width. For example, a parent icon starting at x 4 puts
    // the indented row's icon at 36.
    QCOMPARE(mappedStart - parentStart, 2 * 16);
}

QTEST_MAIN(TestListsView)
#include "test_lists_view.moc"
