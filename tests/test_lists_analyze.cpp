/*
 * Widget-level tests of the Analyze consolidation pages: adding, editing and removing a statement
 * through a quadrant's box and buttons, how each change reaches the copies and mapped rows on the
 * mapping lists, which undo record it leaves, and how Undo and Redo replay it. Each test builds an
 * Analysis, which shows the main window on one quadrant page. It then seeds the lists with
 * strength/weakness/opportunity/threat, which imitate a merge and raise the key counters, and with
 * mapped, which imitates reading a file. init gives every test a fresh TestPlatform, whose
 * env->messages records the message boxes shown, and it also sets the app title and history
 * separator used by records and messages. Edit-dialog interaction is scripted through
 * whenEditDialogShows, whose shared flag tells whether the dialog appeared.
 */
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/skinned_button.h"
#include "lists/frm_edit.h"
#include "lists/history_record.h"
#include "lists/list_drag_drop.h"
#include "lists/mapping_rows.h"
#include "lists/statement_list_view.h"
#include "support/list_contents.h"
#include "support/test_platform.h"
#include "support/edit_dialog_script.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace quennel;
using quennel::test::whenEditDialogShows;
using quennel::test::keysOf;
using quennel::test::rowsOf;
using quennel::test::subItemsOf;
using quennel::test::textsOf;

namespace {

// Describes one Analyze quadrant page: its widget names, icon number, key letter and the message
// shown for an empty box. The buttons prefix joined with "Add", "Edit" or "Remove" names that
// page's skinned buttons.
struct QuadrantPage {
    const char *page;
    const char *box;
    const char *buttons; // "AS" gives ASAdd, ASEdit, ASRemove
    const char *list;
    int icon;
    const char *letter;
    const char *message;
};

// The order matches the enum below, so quadrantPages[Threats] is the T page; the data tests pass
// these indexes as int.
const QuadrantPage quadrantPages[] = {
    {"fraASSummary", "txtAStrength", "AS", "lvAStrength", 1, "S", "Please enter strength."},
    {"fraAWeakness", "txtAWeakness", "AW", "lvAWeakness", 2, "W", "Please enter weakness."},
    {"fraAOpportunity", "txtAOpportunity", "AO", "lvAOpportunity", 3, "O", "Please enter opportunity."},
    {"fraAThreats", "txtAThreat", "AT", "lvAThreat", 4, "T", "Please enter threat."},
};
enum { Strengths, Weaknesses, Opportunities, Threats };

// Builds a joined undo entry the same way the code under test does, so the expected strings use
// the field separator set in init.
QString record(const QString &action, int index, const QString &key, const QString &text, const QString &extra = {})
{
    return HistoryRecord{action, index, key, text, extra}.join();
}

// The main window showing one Analyze consolidation page after a merge, as the page machine leaves it.
struct Analysis {
    // Showing the window, the Analyze frame, the quadrant page and the Undo/Redo commands gives
    // the views real geometry for visualRect and lets clicks and focus reach the widgets.
    explicit Analysis(const QuadrantPage &quadrant = quadrantPages[Strengths])
        : q(quadrant)
    {
        f.show();
        f.control(QStringLiteral("fraAnalyze"))->show();
        f.control(QLatin1String(q.page))->show();
        for (const char *command : {"cmdUndo", "cmdRedo"})
            f.control(QLatin1String(command))->show();
    }

    StatementLists &l() { return f.lists; }
    QLineEdit *box() const { return f.control<QLineEdit>(QLatin1String(q.box)); }
    StatementList &list() { return *f.lists.byName(QLatin1String(q.list)); }

    // Clicks the face widget of the page's skinned button, for example "AS" + "Add".
    void click(const char *action)
    {
        QTest::mouseClick(f.button(QLatin1String(q.buttons) + QLatin1String(action))->face(), Qt::LeftButton);
    }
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
        const QRect row = view->visualRect(view->list().index(position - 1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(view->list().selected(), position);
    }

    // The user drags the selected row of a list and drops it on the row at position.
    void dropOn(const char *listName, int position)
    {
        // Drags within a single list, using it as both source and target, and drops on the centre
        // of the row at that position.
        StatementListView *view = f.listView(QLatin1String(listName));
        listDragDrop(f, view->list(), &view->list(), view->visualRect(view->list().index(position - 1, 0)).center());
    }

    QStringList undoRecords() const
    {
        QStringList result;
        for (const QString &entry : f.history.undoHistory)
            if (!entry.isEmpty())
                result.append(entry);
        return result;
    }

    // Statements as a merge leaves them: in the consolidation list and, row for row or as a parent
    // row, on the mapping pages, each with its contributor's prefix.
    void merged(std::initializer_list<StatementList *> lists, const QString &key, const QString &text, int icon)
    {
        // Each list gets the statement at its end, and the position returned by add receives the
        // contributor prefix. The counter for the key's letter is then raised to the key's number;
        // for "S12" that is raiseTo("S", 12), so a typed S statement continues at S13.
        for (StatementList *list : lists)
            list->setSubItem(list->add(key, text, icon), QStringLiteral("[Anna]: "));
        f.keys.raiseTo(key.left(1), key.mid(1).toInt());
    }
    void strength(const QString &key, const QString &text)
    {
        merged({&l().lvAStrength, &l().lvStrengthOp, &l().lvStrengthTh}, key, text, StrengthIcon);
    }
    void weakness(const QString &key, const QString &text)
    {
        merged({&l().lvAWeakness, &l().lvWeaknessOp, &l().lvWeaknessTh}, key, text, WeaknessIcon);
    }
    void opportunity(const QString &key, const QString &text)
    {
        merged({&l().lvAOpportunity, &l().lvOpportunity}, key, text, OpportunityIcon);
    }
    void threat(const QString &key, const QString &text)
    {
        merged({&l().lvAThreat, &l().lvThreat}, key, text, ThreatIcon);
    }
    // A mapped row at the end of its parent's group, as reading an analyze file leaves it.
    void mapped(StatementList &mapping, const QString &parentKey, const QString &statementKey, const QString &text)
    {
        // The search starts just after the parent row and skips rows whose keys contain '-', which
        // are that parent's mapped rows, so the new row ends its group. For example, with O1,
        // O1-S1, O2, a new row for O1 starts at 2, skips O1-S1 and goes in at 3 before O2.
        int position = mapping.positionOfKey(parentKey) + 1;
        while (position <= mapping.count() && mapping.key(position).contains(u'-'))
            ++position;
        // A key starting with S gets the strength icon and colour; any other letter gets the W
        // icon and colour.
        const bool strength = statementKey.startsWith(u'S');
        mapping.add(position, mappingKey(parentKey, statementKey), text, strength ? StrengthIcon : WeaknessIcon);
        mapping.setIndent(position, mappedRowIndent);
        mapping.setTextColor(position, strength ? mappedStrengthColor : mappedWeaknessColor);
        mapping.setSubItem(position, QStringLiteral("[Anna]: "));
    }

    // What every list holds, list by list.
    QList<QStringList> allRows()
    {
        // Takes a snapshot of every list in all() order, for comparing the state before and after
        // an operation.
        QList<QStringList> rows;
        for (StatementList *list : l().all())
            rows.append(rowsOf(*list));
        return rows;
    }

    // q refers into the static quadrantPages array, so the reference outlives the Analysis.
    const QuadrantPage &q;
    frmMain f;
};

// Types text into the edit dialog when it shows and presses OK.
std::shared_ptr<bool> editTo(const QString &text)
{
    // The script types the text and presses OK; the returned flag becomes true once the dialog has
    // shown.
    return whenEditDialogShows([text](frmEdit &dialog) {
        dialog.txtEdit->setText(text);
        QTest::mouseClick(dialog.okButton()->face(), Qt::LeftButton);
    });
}

} // namespace

// How the next add is made to fail: its key is held already by a row that came another way, or its
// quadrant's counter stands at the largest value (as after reading such a key from a file).
enum class AddFailure { KeyInUse, CounterAtLargest };

// Registers the enum so that QTest::addColumn<AddFailure> can carry it in test data.
Q_DECLARE_METATYPE(AddFailure)

class TestListsAnalyze : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addedStatementIsScrolledIntoView();

    void addCopiesAStrengthOrWeaknessOntoBothMappingPages_data();
    void addCopiesAStrengthOrWeaknessOntoBothMappingPages();
    void addPutsTheParentRowLastAndUndoTakesBothAway_data();
    void addPutsTheParentRowLastAndUndoTakesBothAway();
    void failedAddChangesNothing_data();
    void failedAddChangesNothing();
    void emptyBoxShowsTheQuadrantMessage_data();
    void emptyBoxShowsTheQuadrantMessage();
    void editCarriesAStrengthIntoCopiesAndMappedRows();
    void editOfAnOpportunityRenamesOnlyItsParentRow();
    void editRecordsOnlyAChangedText_data();
    void editRecordsOnlyAChangedText();
    void editUndoneOnTheEditedStatementAfterADrag_data();
    void editUndoneOnTheEditedStatementAfterADrag();
    void removeTakesAStrengthsMappingsWithoutAQuestion();
    void undoOfARemovalBringsBackWhatItTook_data();
    void undoOfARemovalBringsBackWhatItTook();
    void removeRefusesAnOpportunityWithMappedRows();
    void editAndRemoveNeedASelectedRow_data();
    void editAndRemoveNeedASelectedRow();

private:
    // Recreated in init and destroyed in cleanup, so each test starts with no recorded messages.
    std::unique_ptr<test::TestPlatform> env;
};

void TestListsAnalyze::init()
{
    env = std::make_unique<test::TestPlatform>();
    // Set before every test because the message titles and the joined undo records depend on them.
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
}

void TestListsAnalyze::cleanup()
{
    // An edit-dialog script whose dialog never showed runs now, not on the next test's dialog.
    QCoreApplication::processEvents();
    // Torn down only after the pending events have run.
    env.reset();
}

void TestListsAnalyze::addCopiesAStrengthOrWeaknessOntoBothMappingPages_data()
{
    QTest::addColumn<int>("quadrant");
    QTest::addColumn<bool>("byEnter");
    // The add goes either through the Add button or through Enter in the box; both must behave
    // alike.
    QTest::newRow("strength, Add") << int(Strengths) << false;
    QTest::newRow("weakness, Enter") << int(Weaknesses) << true;
}

void TestListsAnalyze::addCopiesAStrengthOrWeaknessOntoBothMappingPages()
{
    QFETCH(int, quadrant);
    QFETCH(bool, byEnter);
    Analysis a(quadrantPages[quadrant]);
    const bool strengths = quadrant == Strengths;
    const QString letter = QLatin1String(a.q.letter);
    StatementList &onOpportunities = strengths ? a.l().lvStrengthOp : a.l().lvWeaknessOp;
    StatementList &onThreats = strengths ? a.l().lvStrengthTh : a.l().lvWeaknessTh;
    // Two merged statements push the counter to 2, so the typed statement gets key 3. The merged
    // rows carry the contributor prefix that the typed one must not get.
    for (int n = 1; n <= 2; ++n) {
        const QString key = letter + QString::number(n);
        strengths ? a.strength(key, "merged " + key) : a.weakness(key, "merged " + key);
    }

    a.box()->setFocus();
    // Surrounding spaces are typed so the test can check that the stored text is trimmed.
    a.box()->setText(QStringLiteral("  Loyal customers  "));
    if (byEnter)
        QTest::keyClick(a.box(), Qt::Key_Return);
    else
        a.click("Add");

    const QString key = letter + u'3';
    for (StatementList *list : {&a.list(), &onOpportunities, &onThreats}) {
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->key(3), key);
        QCOMPARE(list->text(3), QStringLiteral("Loyal customers"));
        QCOMPARE(list->icon(3), a.q.icon);
        QCOMPARE(list->subItem(3), QString()); // typed here, so no contributor
        QCOMPARE(list->subItem(1), QStringLiteral("[Anna]: "));
    }
    // Adding records the opposite action, DEL_A_ plus the letter, with position 3, the key and the
    // trimmed text; for S and W the extra field stays empty.
    QCOMPARE(a.undoRecords(),
             QStringList{record(QStringLiteral("DEL_A_") + letter, 3, key, QStringLiteral("Loyal customers"))});
    // After an add, the box is emptied, focus is back in the box, only the Analyze changed flag is
    // set, and no message is shown.
    QCOMPARE(a.box()->text(), QString());
    QCOMPARE(a.f.focusWidget(), a.box());
    QVERIFY(a.f.analyzeChanged);
    QVERIFY(!a.f.brainstormChanged);
    QVERIFY(env->messages.shown.empty());

    // Undo takes the statement out of all three lists; Redo brings it back under its key.
    a.command("cmdUndo");
    for (StatementList *list : {&a.list(), &onOpportunities, &onThreats})
        QCOMPARE(keysOf(*list), (QStringList{letter + u'1', letter + u'2'}));
    a.command("cmdRedo");
    for (StatementList *list : {&a.list(), &onOpportunities, &onThreats})
        QCOMPARE(keysOf(*list), (QStringList{letter + u'1', letter + u'2', key}));
}

void TestListsAnalyze::addPutsTheParentRowLastAndUndoTakesBothAway_data()
{
    QTest::addColumn<int>("quadrant");
    QTest::newRow("opportunity") << int(Opportunities);
    QTest::newRow("threat") << int(Threats);
}

void TestListsAnalyze::addPutsTheParentRowLastAndUndoTakesBothAway()
{
    QFETCH(int, quadrant);
    Analysis a(quadrantPages[quadrant]);
    const bool opportunities = quadrant == Opportunities;
    const QString letter = QLatin1String(a.q.letter);
    StatementList &mapping = opportunities ? a.l().lvOpportunity : a.l().lvThreat;
    const QString first = letter + u'1';
    const QString second = letter + u'2';
    // O1 and O2 each get one mapped row (S1 and the W1 row), so the mapping list holds two groups
    // before the add.
    for (const QString &key : {first, second})
        opportunities ? a.opportunity(key, "merged " + key) : a.threat(key, "merged " + key);
    a.strength(QStringLiteral("S1"), QStringLiteral("strong"));
    a.weakness(QStringLiteral("W1"), QStringLiteral("weak"));
    a.mapped(mapping, first, QStringLiteral("S1"), QStringLiteral("strong"));
    a.mapped(mapping, second, QStringLiteral("W1"), QStringLiteral("weak"));

    a.add(QStringLiteral(" New rival "));

    const QString key = letter + u'3';
    QCOMPARE(keysOf(a.list()), (QStringList{first, second, key}));
    // The new parent row goes after the last group at position 5, with no indent and no text
    // colour; an invalid QColor means none is set.
    QCOMPARE(keysOf(mapping), (QStringList{first, first + "-S1", second, second + "-W1", key}));
    QCOMPARE(mapping.text(5), QStringLiteral("New rival"));
    QCOMPARE(mapping.icon(5), a.q.icon);
    QCOMPARE(mapping.indent(5), 0);
    QVERIFY(!mapping.textColor(5).isValid());
    // For O and T the extra field holds the new parent row's key and its position in the mapping
    // list, "key|5,", so that undo can find it there.
    const QString added = record(QStringLiteral("DEL_A_") + letter, 3, key, QStringLiteral("New rival"), key + "|5,");
    QCOMPARE(a.undoRecords(), QStringList{added});
    QVERIFY(a.f.analyzeChanged);

    a.command("cmdUndo");
    QCOMPARE(keysOf(a.list()), (QStringList{first, second}));
    QCOMPARE(mapping.count(), 4);
    a.command("cmdRedo");
    QCOMPARE(keysOf(a.list()), (QStringList{first, second, key}));
    QCOMPARE(keysOf(mapping), (QStringList{first, first + "-S1", second, second + "-W1", key}));
    QCOMPARE(mapping.text(5), QStringLiteral("New rival"));
    // Redo leaves the history with the same single add record.
    QCOMPARE(a.undoRecords(), QStringList{added});
}

void TestListsAnalyze::failedAddChangesNothing_data()
{
    QTest::addColumn<int>("quadrant");
    QTest::addColumn<AddFailure>("failure");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("message");
    // These are the message texts the test expects for the two ways an add can fail.
    const QString keyInUse = QStringLiteral("[35602] Key is not unique in collection");
    const QString overflow = QStringLiteral("[6] Overflow");
    QTest::newRow("strength, key in a copy") << int(Strengths) << AddFailure::KeyInUse << false << keyInUse;
    QTest::newRow("weakness, counter at its largest") << int(Weaknesses) << AddFailure::CounterAtLargest << true
                                                      << overflow;
    QTest::newRow("opportunity, key of a parent row") << int(Opportunities) << AddFailure::KeyInUse << true
                                                      << keyInUse;
    QTest::newRow("threat, key of a parent row") << int(Threats) << AddFailure::KeyInUse << false << keyInUse;
    QTest::newRow("threat, counter at its largest") << int(Threats) << AddFailure::CounterAtLargest << false
                                                    << overflow;
}

void TestListsAnalyze::failedAddChangesNothing()
{
    QFETCH(int, quadrant);
    QFETCH(AddFailure, failure);
    QFETCH(bool, byEnter);
    QFETCH(QString, message);
    Analysis a(quadrantPages[quadrant]);
    const QString letter = QLatin1String(a.q.letter);
    const auto key = [&letter](int number) { return letter + QString::number(number); };
    for (int n = 1; n <= 2; ++n) {
        switch (quadrant) {
        case Strengths: a.strength(key(n), "merged"); break;
        case Weaknesses: a.weakness(key(n), "merged"); break;
        case Opportunities: a.opportunity(key(n), "merged"); break;
        default: a.threat(key(n), "merged");
        }
    }
    // A first add succeeds with key 3, giving Undo something to take back after the failed add.
    a.add(QStringLiteral("first"));
    QCOMPARE(keysOf(a.list()), (QStringList{key(1), key(2), key(3)}));

    // KeyInUse puts the next key (4) into one list that the add will reach, but not into the
    // consolidation list: the S copy on the T mapping page for S, or the mapping list for O and T.
    // CounterAtLargest raises the counter to the int32 maximum so the next key overflows.
    if (failure == AddFailure::KeyInUse) {
        StatementList *holder = quadrant == Strengths ? &a.l().lvStrengthTh
                                : quadrant == Opportunities ? &a.l().lvOpportunity
                                                            : &a.l().lvThreat;
        holder->add(key(4), QStringLiteral("came another way"), a.q.icon);
    } else {
        a.f.keys.raiseTo(letter, 2147483647);
    }
    // The flag is cleared here so the test can show that the failed add does not set it again.
    a.f.analyzeChanged = false; // as a save leaves it
    const QList<QStringList> rowsBefore = a.allRows();
    const QStringList recordsBefore = a.undoRecords();

    a.box()->setFocus();
    a.box()->setText(QStringLiteral(" second "));
    if (byEnter)
        QTest::keyClick(a.box(), Qt::Key_Return);
    else
        a.click("Add");

    // A failed add shows exactly one message and changes nothing: no list gains the key, even
    // lists reached before the one that refused it. No record is added, the flag stays false, and
    // the box keeps its untrimmed text.
    QCOMPARE(env->messages.texts(), QStringList{message});
    QCOMPARE(a.allRows(), rowsBefore);
    QCOMPARE(a.undoRecords(), recordsBefore);
    QVERIFY(!a.f.analyzeChanged);
    QCOMPARE(a.box()->text(), QStringLiteral(" second "));

    // Undo takes back the last add that went through, from every list it reached.
    a.command("cmdUndo");
    for (StatementList *list : a.l().all())
        QVERIFY2(list->positionOfKey(key(3)) == 0, qPrintable(list->name()));
    QCOMPARE(keysOf(a.list()), (QStringList{key(1), key(2)}));
    a.command("cmdRedo");
    QCOMPARE(keysOf(a.list()), (QStringList{key(1), key(2), key(3)}));
}

void TestListsAnalyze::emptyBoxShowsTheQuadrantMessage_data()
{
    QTest::addColumn<int>("quadrant");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("boxText");
    // Three spaces through Add and an empty box through Enter both count as empty once trimmed.
    for (int n = 0; n < 4; ++n) {
        QTest::addRow("%s, Add", quadrantPages[n].list) << n << false << "   ";
        QTest::addRow("%s, Enter", quadrantPages[n].list) << n << true << "";
    }
}

void TestListsAnalyze::emptyBoxShowsTheQuadrantMessage()
{
    QFETCH(int, quadrant);
    QFETCH(bool, byEnter);
    QFETCH(QString, boxText);
    Analysis a(quadrantPages[quadrant]);
    // Focus is put on another button first, so the check below shows that the failed add moves
    // focus back to the box.
    a.f.button(QStringLiteral("ANext"))->face()->setFocus();
    a.box()->setText(boxText);
    if (byEnter)
        QTest::keyClick(a.box(), Qt::Key_Enter);
    else
        a.click("Add");

    QCOMPARE(env->messages.texts(), QStringList{QLatin1String(a.q.message)});
    // Style and title are the values the test expects for this message box.
    QCOMPARE(env->messages.shown.front().style, 16);
    QCOMPARE(env->messages.shown.front().title, QStringLiteral("Quennel"));
    QCOMPARE(a.f.focusWidget(), a.box());
    QCOMPARE(a.box()->text(), boxText);
    for (StatementList *list : a.l().all())
        QCOMPARE(list->count(), 0);
    QVERIFY(!a.f.analyzeChanged);
    QVERIFY(a.undoRecords().isEmpty());
    // The counter was not used up: the next key for the letter is still 1.
    QCOMPARE(a.f.keys.getNextKey(QLatin1String(a.q.letter)), QLatin1String(a.q.letter) + u'1');
}

void TestListsAnalyze::editCarriesAStrengthIntoCopiesAndMappedRows()
{
    Analysis a;
    // S2 is mapped under O1, O2 and T1, and S12 under O1 and O2. The S12 rows must keep their text
    // while S2 is edited everywhere.
    a.strength(QStringLiteral("S1"), QStringLiteral("other"));
    a.strength(QStringLiteral("S2"), QStringLiteral("brand"));
    a.strength(QStringLiteral("S12"), QStringLiteral("twelve"));
    a.opportunity(QStringLiteral("O1"), QStringLiteral("o1"));
    a.opportunity(QStringLiteral("O2"), QStringLiteral("o2"));
    a.threat(QStringLiteral("T1"), QStringLiteral("t1"));
    for (const char *parent : {"O1", "O2"}) {
        a.mapped(a.l().lvOpportunity, QLatin1String(parent), QStringLiteral("S2"), QStringLiteral("brand"));
        a.mapped(a.l().lvOpportunity, QLatin1String(parent), QStringLiteral("S12"), QStringLiteral("twelve"));
    }
    a.mapped(a.l().lvThreat, QStringLiteral("T1"), QStringLiteral("S2"), QStringLiteral("brand"));
    a.select("lvAStrength", 2);

    QString offered, code;
    // The script records the text the dialog offered and its listCode, then saves a text with
    // surrounding spaces.
    const auto shown = whenEditDialogShows([&](frmEdit &dialog) {
        offered = dialog.txtEdit->text();
        code = dialog.listCode;
        dialog.txtEdit->setText(QStringLiteral(" Strong brand "));
        QTest::mouseClick(dialog.okButton()->face(), Qt::LeftButton);
    });
    a.click("Edit");

    QVERIFY(*shown);
    QCOMPARE(offered, QStringLiteral("brand"));
    QCOMPARE(code, QStringLiteral("AS"));
    const QString edited = QStringLiteral(" Strong brand ");
    // An edited text is stored exactly as typed, spaces included, unlike an added one. It reaches
    // all three S copies and every mapped S2 row, and the record keeps position 2, the key, the
    // old text and the new text.
    for (StatementList *list : {&a.l().lvAStrength, &a.l().lvStrengthOp, &a.l().lvStrengthTh})
        QCOMPARE(textsOf(*list), (QStringList{"other", edited, "twelve"}));
    QCOMPARE(textsOf(a.l().lvOpportunity), (QStringList{"o1", edited, "twelve", "o2", edited, "twelve"}));
    QCOMPARE(textsOf(a.l().lvThreat), (QStringList{"t1", edited}));
    QCOMPARE(a.undoRecords(),
             QStringList{record(QStringLiteral("EDIT_A_S"), 2, QStringLiteral("S2"), QStringLiteral("brand"), edited)});
    QVERIFY(a.f.analyzeChanged);

    // Undo puts the old text back in every copy and in every mapped row.
    a.command("cmdUndo");
    for (StatementList *list : {&a.l().lvAStrength, &a.l().lvStrengthOp, &a.l().lvStrengthTh})
        QCOMPARE(textsOf(*list), (QStringList{"other", "brand", "twelve"}));
    QCOMPARE(textsOf(a.l().lvOpportunity), (QStringList{"o1", "brand", "twelve", "o2", "brand", "twelve"}));
    QCOMPARE(textsOf(a.l().lvThreat), (QStringList{"t1", "brand"}));
}

void TestListsAnalyze::editOfAnOpportunityRenamesOnlyItsParentRow()
{
    Analysis a(quadrantPages[Opportunities]);
    a.opportunity(QStringLiteral("O1"), QStringLiteral("first"));
    a.opportunity(QStringLiteral("O2"), QStringLiteral("second"));
    a.strength(QStringLiteral("S1"), QStringLiteral("strong"));
    a.mapped(a.l().lvOpportunity, QStringLiteral("O2"), QStringLiteral("S1"), QStringLiteral("strong"));
    // Reordered by a drag: the parent rows keep their own order.
    a.l().lvAOpportunity.remove(1);
    a.l().lvAOpportunity.add(QStringLiteral("O1"), QStringLiteral("first"), OpportunityIcon);
    // Because of the reorder, position 1 of the consolidation list is now O2, not O1.
    a.select("lvAOpportunity", 1);

    const auto shown = editTo(QStringLiteral("Second, reworded"));
    a.click("Edit");

    QVERIFY(*shown);
    // The edit finds O2 in the mapping list by key and renames only its parent row, while the
    // mapped S1 row under it keeps "strong". The record's position 1 is the position in the
    // consolidation list.
    QCOMPARE(textsOf(a.l().lvAOpportunity), (QStringList{"Second, reworded", "first"}));
    QCOMPARE(textsOf(a.l().lvOpportunity), (QStringList{"first", "Second, reworded", "strong"}));
    QCOMPARE(a.undoRecords(), QStringList{record(QStringLiteral("EDIT_A_O"), 1, QStringLiteral("O2"),
                                                 QStringLiteral("second"), QStringLiteral("Second, reworded"))});
}

void TestListsAnalyze::editRecordsOnlyAChangedText_data()
{
    QTest::addColumn<int>("quadrant");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("changed");
    for (int n = 0; n < 4; ++n) {
        // Three outcomes per quadrant: a change of case alone is recorded and sets the flag; OK
        // with the same text sets the flag but leaves no record; Cancel changes nothing.
        QTest::addRow("%s, case alone counts", quadrantPages[n].list) << n << "STATEMENT" << true << true << true;
        QTest::addRow("%s, unchanged OK", quadrantPages[n].list) << n << "Statement" << true << false << true;
        QTest::addRow("%s, Cancel", quadrantPages[n].list) << n << "Other" << false << false << false;
    }
}

void TestListsAnalyze::editRecordsOnlyAChangedText()
{
    QFETCH(int, quadrant);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(bool, recorded);
    QFETCH(bool, changed);
    Analysis a(quadrantPages[quadrant]);
    const QString key = QLatin1String(a.q.letter) + u'1';
    switch (quadrant) {
    case Strengths: a.strength(key, QStringLiteral("Statement")); break;
    case Weaknesses: a.weakness(key, QStringLiteral("Statement")); break;
    case Opportunities: a.opportunity(key, QStringLiteral("Statement")); break;
    default: a.threat(key, QStringLiteral("Statement")); break;
    }
    a.select(a.q.list, 1);

    const auto shown = whenEditDialogShows([&](frmEdit &dialog) {
        dialog.txtEdit->setText(typed);
        QTest::mouseClick((ok ? dialog.okButton() : dialog.cancelButton())->face(), Qt::LeftButton);
    });
    a.click("Edit");

    QVERIFY(*shown);
    const QString expected = ok ? typed : QStringLiteral("Statement");
    // Only lists that received the statement are checked; each must hold the expected text.
    for (StatementList *list : a.l().all())
        if (list->count() > 0)
            QCOMPARE(textsOf(*list), QStringList{expected});
    QCOMPARE(a.f.analyzeChanged, changed);
    QCOMPARE(a.undoRecords().size(), recorded ? 1 : 0);
    QVERIFY(env->messages.shown.empty());
}

void TestListsAnalyze::editUndoneOnTheEditedStatementAfterADrag_data()
{
    QTest::addColumn<int>("quadrant");
    QTest::newRow("opportunity") << int(Opportunities);
    QTest::newRow("threat") << int(Threats);
}

void TestListsAnalyze::editUndoneOnTheEditedStatementAfterADrag()
{
    QFETCH(int, quadrant);
    Analysis a(quadrantPages[quadrant]);
    const bool opportunities = quadrant == Opportunities;
    StatementList &mapping = opportunities ? a.l().lvOpportunity : a.l().lvThreat;
    const QString first = QLatin1String(a.q.letter) + u'1';
    const QString second = QLatin1String(a.q.letter) + u'2';
    opportunities ? a.opportunity(first, QStringLiteral("a")) : a.threat(first, QStringLiteral("a"));
    opportunities ? a.opportunity(second, QStringLiteral("b")) : a.threat(second, QStringLiteral("b"));
    // Statement 1 is edited and then dragged below statement 2, so undoing the edit has to find
    // the statement where it now stands.
    a.select(a.q.list, 1);
    const auto shown = editTo(QStringLiteral("a2"));
    a.click("Edit");
    QVERIFY(*shown);
    a.dropOn(a.q.list, 2);
    QCOMPARE(keysOf(a.list()), (QStringList{second, first}));

    const auto textOf = [](const StatementList &list, const QString &key) {
        return list.text(list.positionOfKey(key));
    };
    // Undo restores "a" on the dragged row and on its mapping row, found by key, while the dragged
    // order stays. Redo brings "a2" back in both places.
    a.command("cmdUndo");
    QCOMPARE(textsOf(a.list()), (QStringList{"b", "a"}));
    QCOMPARE(textOf(mapping, first), QStringLiteral("a"));
    QCOMPARE(textOf(mapping, second), QStringLiteral("b"));
    a.command("cmdRedo");
    QCOMPARE(textsOf(a.list()), (QStringList{"b", "a2"}));
    QCOMPARE(textOf(mapping, first), QStringLiteral("a2"));
    QCOMPARE(textOf(mapping, second), QStringLiteral("b"));
}

void TestListsAnalyze::removeTakesAStrengthsMappingsWithoutAQuestion()
{
    // The S2 text is seeded with spaces. S2 is first under O1 and under T1 and second under O2;
    // the W1 row under T1 must survive the removal.
    Analysis a;
    a.strength(QStringLiteral("S1"), QStringLiteral("kept"));
    a.strength(QStringLiteral("S2"), QStringLiteral(" Strong brand "));
    a.opportunity(QStringLiteral("O1"), QStringLiteral("o1"));
    a.opportunity(QStringLiteral("O2"), QStringLiteral("o2"));
    a.threat(QStringLiteral("T1"), QStringLiteral("t1"));
    a.weakness(QStringLiteral("W1"), QStringLiteral("weak"));
    for (const char *parent : {"O1", "O2"}) {
        a.mapped(a.l().lvOpportunity, QLatin1String(parent), QStringLiteral("S2"), QStringLiteral(" Strong brand "));
        a.mapped(a.l().lvOpportunity, QLatin1String(parent), QStringLiteral("S1"), QStringLiteral("kept"));
    }
    a.mapped(a.l().lvThreat, QStringLiteral("T1"), QStringLiteral("S2"), QStringLiteral(" Strong brand "));
    a.mapped(a.l().lvThreat, QStringLiteral("T1"), QStringLiteral("W1"), QStringLiteral("weak"));
    a.select("lvAStrength", 2);

    // Removing a mapped S statement asks nothing; the check at the end confirms that no message
    // was shown.
    a.click("Remove");

    for (StatementList *list : {&a.l().lvAStrength, &a.l().lvStrengthOp, &a.l().lvStrengthTh})
        QCOMPARE(keysOf(*list), QStringList{"S1"});
    // The remaining row is not left looking selected.
    QVERIFY(!a.f.listView(QStringLiteral("lvAStrength"))->currentIndex().isValid());
    // Only the S2 mapped rows go; the S1 and W1 rows and their parents stay in order.
    QCOMPARE(keysOf(a.l().lvOpportunity), (QStringList{"O1", "O1-S1", "O2", "O2-S1"}));
    QCOMPARE(keysOf(a.l().lvThreat), (QStringList{"T1", "T1-W1"}));
    // The record keeps the contributor and, per mapping list, each mapped row's parent and place under it.
    HistoryRecord removal{QStringLiteral("ADD_A_S"), 2, QStringLiteral("S2"), QStringLiteral("Strong brand"), {}};
    removal.prefix = QStringLiteral("[Anna]: ");
    removal.opportunityMappings = {{QStringLiteral("O1"), 1}, {QStringLiteral("O2"), 1}};
    removal.threatMappings = {{QStringLiteral("T1"), 1}};
    QCOMPARE(a.undoRecords(), QStringList{removal.join()});
    QVERIFY(a.f.analyzeChanged);
    QVERIFY(env->messages.shown.empty());
}

void TestListsAnalyze::undoOfARemovalBringsBackWhatItTook_data()
{
    QTest::addColumn<int>("quadrant");
    QTest::addColumn<QString>("key");
    QTest::newRow("mapped strength") << int(Strengths) << "S2";
    QTest::newRow("mapped weakness") << int(Weaknesses) << "W1";
    QTest::newRow("opportunity") << int(Opportunities) << "O3";
    QTest::newRow("threat") << int(Threats) << "T2";
}

void TestListsAnalyze::undoOfARemovalBringsBackWhatItTook()
{
    QFETCH(int, quadrant);
    QFETCH(QString, key);
    Analysis a(quadrantPages[quadrant]);
    // Each key gets its own text, for example "s2 text", so the snapshots tell rows apart.
    const auto textOf = [](const QString &statementKey) { return statementKey.toLower() + QStringLiteral(" text"); };
    for (const QString &strength : QStringList{"S1", "S2", "S3"})
        a.strength(strength, textOf(strength));
    for (const QString &weakness : QStringList{"W1", "W2"})
        a.weakness(weakness, textOf(weakness));
    for (const QString &opportunity : QStringList{"O1", "O2", "O3"})
        a.opportunity(opportunity, textOf(opportunity));
    for (const QString &threat : QStringList{"T1", "T2"})
        a.threat(threat, textOf(threat));
    // Each group: its strengths, then its weaknesses.
    const std::pair<QString, QStringList> groups[] = {
        {"O1", {"S2", "S1", "W1", "W2"}}, {"O2", {"S3", "S2", "W1"}}, {"T1", {"S2", "W2", "W1"}}};
    for (const auto &[parent, statements] : groups) {
        StatementList &mapping = parent.startsWith(u'O') ? a.l().lvOpportunity : a.l().lvThreat;
        for (const QString &statement : statements)
            a.mapped(mapping, parent, statement, textOf(statement));
    }
    // The statement to remove is selected at its current position in the page's list.
    a.select(a.q.list, a.list().positionOfKey(key));
    const QList<QStringList> before = a.allRows();

    a.click("Remove");
    QCOMPARE(a.list().positionOfKey(key), 0);
    const QList<QStringList> removed = a.allRows();

    // Undo, Redo and Undo again must each reproduce the exact snapshot, including mapped-row
    // positions within their groups.
    a.command("cmdUndo");
    QCOMPARE(a.allRows(), before);
    a.command("cmdRedo");
    QCOMPARE(a.allRows(), removed);
    a.command("cmdUndo");
    QCOMPARE(a.allRows(), before);
}

void TestListsAnalyze::removeRefusesAnOpportunityWithMappedRows()
{
    Analysis a(quadrantPages[Opportunities]);
    a.opportunity(QStringLiteral("O1"), QStringLiteral("o1"));
    a.opportunity(QStringLiteral("O2"), QStringLiteral(" o2 "));
    // O21 begins with "O2", so the check for mapped rows must go by the whole parent key: O21-S1
    // does not block O2's removal below.
    a.opportunity(QStringLiteral("O21"), QStringLiteral("o21"));
    a.strength(QStringLiteral("S1"), QStringLiteral("s1"));
    a.mapped(a.l().lvOpportunity, QStringLiteral("O1"), QStringLiteral("S1"), QStringLiteral("s1"));
    a.mapped(a.l().lvOpportunity, QStringLiteral("O2"), QStringLiteral("S1"), QStringLiteral("s1"));
    a.mapped(a.l().lvOpportunity, QStringLiteral("O21"), QStringLiteral("S1"), QStringLiteral("s1"));
    const QStringList mappedKeys{"O1", "O1-S1", "O2", "O2-S1", "O21", "O21-S1"};
    a.select("lvAOpportunity", 2);

    a.click("Remove");

    // Removing an O statement that still has a mapped row shows this message, removes nothing and
    // records nothing.
    QCOMPARE(env->messages.texts(),
             QStringList{"You must first remove all strengths and weaknesses associated with this item"});
    QCOMPARE(env->messages.shown.front().style, 16);
    QCOMPARE(env->messages.shown.front().title, QStringLiteral("Quennel"));
    QCOMPARE(keysOf(a.l().lvAOpportunity), (QStringList{"O1", "O2", "O21"}));
    QCOMPARE(keysOf(a.l().lvOpportunity), mappedKeys);
    QVERIFY(!a.f.analyzeChanged);
    QVERIFY(a.undoRecords().isEmpty());

    // Once its mapped row is gone the removal goes through and records the parent row.
    a.l().lvOpportunity.remove(4);
    a.click("Remove");

    QCOMPARE(keysOf(a.l().lvAOpportunity), (QStringList{"O1", "O21"}));
    QCOMPARE(keysOf(a.l().lvOpportunity), (QStringList{"O1", "O1-S1", "O21", "O21-S1"}));
    // The text is stored trimmed, "o2", and the extra field gives O2's key and its position 3 in
    // the mapping list.
    HistoryRecord removal{QStringLiteral("ADD_A_O"), 2, QStringLiteral("O2"), QStringLiteral("o2"),
                          QStringLiteral("O2|3,")};
    removal.prefix = QStringLiteral("[Anna]: ");
    QCOMPARE(a.undoRecords(), QStringList{removal.join()});
    QVERIFY(a.f.analyzeChanged);

    a.command("cmdUndo");
    QCOMPARE(keysOf(a.l().lvAOpportunity), (QStringList{"O1", "O2", "O21"}));
    QCOMPARE(keysOf(a.l().lvOpportunity), (QStringList{"O1", "O1-S1", "O2", "O21", "O21-S1"}));
    // Undo puts the parent row back at 3 with its text and contributor prefix.
    QCOMPARE(a.l().lvOpportunity.text(3), QStringLiteral("o2"));
    QCOMPARE(a.l().lvOpportunity.subItem(3), QStringLiteral("[Anna]: "));
    a.command("cmdRedo");
    QCOMPARE(keysOf(a.l().lvAOpportunity), (QStringList{"O1", "O21"}));
    QCOMPARE(keysOf(a.l().lvOpportunity), (QStringList{"O1", "O1-S1", "O21", "O21-S1"}));
}

void TestListsAnalyze::editAndRemoveNeedASelectedRow_data()
{
    QTest::addColumn<int>("quadrant");
    for (int n = 0; n < 4; ++n)
        QTest::newRow(quadrantPages[n].list) << n;
}

void TestListsAnalyze::editAndRemoveNeedASelectedRow()
{
    QFETCH(int, quadrant);
    Analysis a(quadrantPages[quadrant]);
    // With no rows, Edit and Remove do nothing; the script would reject the dialog if it ever
    // showed.
    const auto shownOnEmpty = whenEditDialogShows([](frmEdit &dialog) { dialog.reject(); });
    a.click("Edit");
    a.click("Remove");
    QVERIFY(!*shownOnEmpty);

    a.add(QStringLiteral("only"));
    a.f.analyzeChanged = false;
    // With a row present but no selection, Edit and Remove still do nothing. The one record comes
    // from the add.
    a.list().setSelected(0);
    const auto shownUnselected = whenEditDialogShows([](frmEdit &dialog) { dialog.reject(); });
    a.click("Edit");
    a.click("Remove");
    QVERIFY(!*shownUnselected);
    QCOMPARE(textsOf(a.list()), QStringList{"only"});
    QCOMPARE(a.undoRecords().size(), 1);
    QVERIFY(!a.f.analyzeChanged);
    QVERIFY(env->messages.shown.empty());
}

void TestListsAnalyze::addedStatementIsScrolledIntoView()
{
    Analysis a;
    StatementListView *view = a.f.listView(QStringLiteral("lvAStrength"));
    a.add(QStringLiteral("first"));
    a.select("lvAStrength", 1);
    // More statements than the list shows at once.
    for (int n = 2; n <= 40; ++n)
        a.add(QStringLiteral("statement %1").arg(n));

    // Forty rows overflow the viewport. The last row's rect must be non-empty and its vertical
    // span must lie inside the viewport, which only holds because each add scrolled to the new
    // row.
    const QRect last = view->visualRect(a.list().index(39, 0));
    QVERIFY(!last.isEmpty());
    QVERIFY(view->viewport()->rect().contains(QRect(0, last.top(), 1, last.height())));
    QVERIFY(view->verticalScrollBar()->value() > 0);
    // Adding leaves the selection where it was.
    QCOMPARE(a.list().selected(), 1);
}

// Generates main and runs every private slot, calling init before and cleanup after each test.
QTEST_MAIN(TestListsAnalyze)
#include "test_lists_analyze.moc"
