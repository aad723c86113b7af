/*
 * Unit tests for the statement-list layer: the per-letter key counters, one StatementList model
 * with its 1-based positions, keys, texts, icons, indent, selection and tooltip, the fixed set of
 * fourteen named lists, and the space-only trimming helper. Each test builds its own KeyCounters
 * or list through makeList, so no state passes from one test to the next. Expected failures are
 * checked through errorNumberOf, which turns an AppError thrown by the code under test into its
 * number. Each data-driven test has a _data method that adds named rows, and the test itself reads
 * them with QFETCH.
 */
#include "app/app_error.h"
#include "lists/statement_keys.h"
#include "lists/statement_list.h"
#include "lists/statement_lists.h"
#include "lists/statement_text.h"

#include <QAbstractItemModelTester>
#include "support/list_contents.h"

#include <QTest>

#include <limits>

using namespace quennel;
using quennel::test::keysOf;
using quennel::test::textsOf;

namespace {

using Rule = StatementList::ToolTipRule;

// Builds a list named "lvTest" whose list colour is green (0,128,0).
// rowsShowTheirColourIconAndSubItem relies on that green being the foreground of a row that has no
// text colour of its own. The default rule clears the tooltip when the pointer is over no row.
StatementList makeList(int columns = 2, Rule rule = Rule::PrefixAndTextClearedOverNoRow)
{
    return StatementList(QStringLiteral("lvTest"), columns, QColor(0, 128, 0), rule);
}



// Runs code that must fail with the given error number.
template<typename Code>
int errorNumberOf(Code code)
{
    // Returns the AppError number when the code throws one and 0 when it throws nothing, so a call
    // that unexpectedly succeeds makes the comparison fail. Other exception types are not caught
    // here.
    try {
        code();
    } catch (const AppError &error) {
        return error.number();
    }
    return 0;
}

} // namespace

class TestLists : public QObject {
    Q_OBJECT

private slots:
    void keysFollowTheirQuadrant_data();
    void keysFollowTheirQuadrant();
    void unknownLetterGivesNoKey();
    void removedNumbersAreNotIssuedAgain();
    void counterAtItsLargestValueOverflows();
    void loadedKeysRaiseTheCounters();

    void rowsKeepPositionsKeysAndTexts();
    void aKeyAlreadyInTheListIsRefused();
    void emptyKeysMayRepeat();
    void keyLookupFollowsInsertsAndRemovals();
    void positionsOutOfRangeAreRefused();
    void rowsShowTheirColourIconAndSubItem();
    void selectionFollowsTheRows();
    void modelStaysConsistentUnderChanges();

    void toolTipFollowsThePointer_data();
    void toolTipFollowsThePointer();

    void indentByPositionOrKey();
    void indentOfAMissingRowFails();

    void fourteenListsWithTheirColumnsAndColours_data();
    void fourteenListsWithTheirColumnsAndColours();

    void trimmingRemovesSpacesOnly_data();
    void trimmingRemovesSpacesOnly();
};

// Each row gives the letters requested in order and the keys expected back; every letter counts on
// its own from 1, so the O, T, O sequence gives O1, T1, O2.
void TestLists::keysFollowTheirQuadrant_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two strengths, then a weakness") << QStringList{"S", "S", "W"} << QStringList{"S1", "S2", "W1"};
    QTest::newRow("each quadrant counts alone")
        << QStringList{"O", "T", "O", "S", "T", "W"} << QStringList{"O1", "T1", "O2", "S1", "T2", "W1"};
}

void TestLists::keysFollowTheirQuadrant()
{
    QFETCH(QStringList, letters);
    QFETCH(QStringList, expected);
    // One S key is issued and then resetKeys runs, so the expected keys only hold if reset brings
    // every counter back to zero; otherwise the first S would come out as S2.
    KeyCounters keys;
    keys.getNextKey(QStringLiteral("S"));
    keys.resetKeys();
    QStringList issued;
    for (const QString &letter : letters)
        issued.append(keys.getNextKey(letter));
    QCOMPARE(issued, expected);
}

void TestLists::unknownLetterGivesNoKey()
{
    KeyCounters keys;
    keys.getNextKey(QStringLiteral("S"));
    // A lowercase letter, an empty string, an unknown letter and a two-letter string all give an
    // empty key, and the checks below show that none of them moved any counter; S stays at the 1
    // from the call above.
    for (const QString &letter : {QStringLiteral("s"), QString(), QStringLiteral("X"), QStringLiteral("SW")})
        QCOMPARE(keys.getNextKey(letter), QString());
    QCOMPARE(keys.strengthKeyCounter, 1);
    QCOMPARE(keys.weaknessKeyCounter, 0);
    QCOMPARE(keys.opportunityKeyCounter, 0);
    QCOMPARE(keys.threatKeyCounter, 0);
}

void TestLists::removedNumbersAreNotIssuedAgain()
{
    KeyCounters keys;
    // A one-column list is enough here because only the keys are compared.
    StatementList list = makeList(1);
    for (const char *text : {"a", "b", "c"})
        list.add(keys.getNextKey(QStringLiteral("S")), QString::fromLatin1(text), StrengthIcon);
    // Removing S2 leaves the S counter at 3, so the next key is S4; keys come from the counter and
    // not from the gaps in the list.
    list.remove(list.positionOfKey(QStringLiteral("S2")));
    list.add(keys.getNextKey(QStringLiteral("S")), QStringLiteral("d"), StrengthIcon);
    QCOMPARE(keysOf(list), (QStringList{"S1", "S3", "S4"}));
}

void TestLists::counterAtItsLargestValueOverflows()
{
    KeyCounters keys;
    // Starting one below the int32 maximum, the next key uses the maximum itself ("T2147483647").
    // The call after that throws Overflow and leaves the counter at the maximum instead of
    // wrapping it, and other letters keep counting normally.
    keys.threatKeyCounter = std::numeric_limits<std::int32_t>::max() - 1;
    QCOMPARE(keys.getNextKey(QStringLiteral("T")), QStringLiteral("T2147483647"));
    QCOMPARE(errorNumberOf([&] { keys.getNextKey(QStringLiteral("T")); }), AppError::Overflow);
    QCOMPARE(keys.threatKeyCounter, std::numeric_limits<std::int32_t>::max());
    QCOMPARE(keys.getNextKey(QStringLiteral("O")), QStringLiteral("O1"));
}

void TestLists::loadedKeysRaiseTheCounters()
{
    KeyCounters keys;
    // raiseTo only ever raises: 7 and then 3 leaves the O counter at 7, so the next key is O8.
    // resetKeys then drops it back, giving O1.
    keys.raiseTo(QStringLiteral("O"), 7);
    keys.raiseTo(QStringLiteral("O"), 3);
    QCOMPARE(keys.getNextKey(QStringLiteral("O")), QStringLiteral("O8"));
    keys.resetKeys();
    QCOMPARE(keys.getNextKey(QStringLiteral("O")), QStringLiteral("O1"));
}

void TestLists::rowsKeepPositionsKeysAndTexts()
{
    StatementList list = makeList();
    // add returns the new row's 1-based position. The positioned add inserts before the row at
    // that position, so "b" lands at 2 and pushes S2 from 2 down to 3.
    QCOMPARE(list.add(QStringLiteral("S1"), QStringLiteral("a"), StrengthIcon), 1);
    QCOMPARE(list.add(QStringLiteral("S2"), QStringLiteral("c"), StrengthIcon), 2);
    QCOMPARE(list.add(2, QStringLiteral("S3"), QStringLiteral("b"), StrengthIcon), 2);
    QCOMPARE(textsOf(list), (QStringList{"a", "b", "c"}));
    QCOMPARE(keysOf(list), (QStringList{"S1", "S3", "S2"}));

    list.setText(3, QStringLiteral("c2"));
    list.setSubItem(3, QStringLiteral("[Anna]: "));
    // After the key of row 3 changes, lookup finds the new key S9 and no longer finds S2;
    // positionOfKey reports a missing key as 0, which is never a valid position.
    list.setKey(3, QStringLiteral("S9"));
    QCOMPARE(list.subItem(3), QStringLiteral("[Anna]: "));
    QCOMPARE(list.positionOfKey(QStringLiteral("S9")), 3);
    QCOMPARE(list.positionOfKey(QStringLiteral("S2")), 0);

    list.remove(1);
    QCOMPARE(textsOf(list), (QStringList{"b", "c2"}));
    // clear empties the key lookup along with the rows, so S3 can be added again without
    // KeyNotUnique.
    list.clear();
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.positionOfKey(QStringLiteral("S3")), 0);
    list.add(QStringLiteral("S3"), QStringLiteral("again"), StrengthIcon);
    QCOMPARE(list.count(), 1);
}

void TestLists::aKeyAlreadyInTheListIsRefused()
{
    StatementList list = makeList();
    list.add(QStringLiteral("S1"), QStringLiteral("a"), StrengthIcon);
    list.add(QStringLiteral("S2"), QStringLiteral("b"), StrengthIcon);
    // Duplicates are refused both by add and by setKey, and each refusal leaves the texts and keys
    // as they were.
    QCOMPARE(errorNumberOf([&] { list.add(QStringLiteral("S1"), QStringLiteral("c"), StrengthIcon); }),
             AppError::KeyNotUnique);
    QCOMPARE(errorNumberOf([&] { list.setKey(2, QStringLiteral("S1")); }), AppError::KeyNotUnique);
    QCOMPARE(textsOf(list), (QStringList{"a", "b"}));
    QCOMPARE(keysOf(list), (QStringList{"S1", "S2"}));

    // A removed row's key is free again, and a row may keep its own key.
    list.remove(1);
    // After row 1 is removed, S2 sits at position 1. Setting it to its own key is accepted, and S1
    // is free to be added again.
    list.setKey(1, QStringLiteral("S2"));
    list.add(QStringLiteral("S1"), QStringLiteral("c"), StrengthIcon);
    QCOMPARE(list.positionOfKey(QStringLiteral("S1")), 2);
}

void TestLists::emptyKeysMayRepeat()
{
    StatementList list = makeList(1);
    // Empty keys are not checked for uniqueness. positionOfKey of an empty key still gives 0 even
    // though all three rows have one, so an empty key is never found.
    list.add(QString(), QStringLiteral("a"), StrengthIcon);
    list.add(QString(), QStringLiteral("a"), StrengthIcon);
    list.add(1, QString(), QStringLiteral("b"), StrengthIcon);
    QCOMPARE(textsOf(list), (QStringList{"b", "a", "a"}));
    QCOMPARE(list.positionOfKey(QString()), 0);
}

void TestLists::keyLookupFollowsInsertsAndRemovals()
{
    StatementList list = makeList();
    // Fifty rows, with removals and inserts at the front and in the middle, check that after every
    // shift each row's key still leads back to its current position. S10 was the row removed at
    // position 10.
    for (int n = 1; n <= 50; ++n)
        list.add(QStringLiteral("S%1").arg(n), QString::number(n), StrengthIcon);
    list.remove(10);
    list.add(1, QStringLiteral("W1"), QStringLiteral("first"), WeaknessIcon);
    list.remove(list.positionOfKey(QStringLiteral("S30")));
    list.add(20, QStringLiteral("W2"), QStringLiteral("middle"), WeaknessIcon);
    for (int position = 1; position <= list.count(); ++position)
        QCOMPARE(list.positionOfKey(list.key(position)), position);
    QCOMPARE(list.positionOfKey(QStringLiteral("S10")), 0);
}

void TestLists::positionsOutOfRangeAreRefused()
{
    StatementList list = makeList();
    list.add(QStringLiteral("S1"), QStringLiteral("a"), StrengthIcon);
    // In a list of one row, position 3 is refused for add because only positions up to count + 1
    // are accepted. remove(2), text(0) and setSelected(2) are refused as well. Nothing is added,
    // and the failed key S2 is not left in the lookup.
    QCOMPARE(errorNumberOf([&] { list.add(3, QStringLiteral("S2"), QStringLiteral("b"), StrengthIcon); }),
             AppError::InvalidIndex);
    QCOMPARE(errorNumberOf([&] { list.remove(2); }), AppError::InvalidIndex);
    QCOMPARE(errorNumberOf([&] { list.text(0); }), AppError::InvalidIndex);
    QCOMPARE(errorNumberOf([&] { list.setSelected(2); }), AppError::InvalidIndex);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.positionOfKey(QStringLiteral("S2")), 0);
}

void TestLists::rowsShowTheirColourIconAndSubItem()
{
    StatementList list = makeList();
    list.add(QStringLiteral("O1"), QStringLiteral("parent"), OpportunityIcon);
    list.add(QStringLiteral("O1-S1"), QStringLiteral("mapped"), StrengthIcon);
    list.setTextColor(2, QColor(0, 120, 60));
    list.setSubItem(2, QStringLiteral("[Anna]: "));

    // Model rows and columns are 0-based, so index(1, 0) is position 2 and column 1 shows the
    // sub-item. A row with no text colour of its own reports the list colour as its foreground.
    const QModelIndex parent = list.index(0, 0);
    const QModelIndex mapped = list.index(1, 0);
    QCOMPARE(parent.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    QCOMPARE(mapped.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 120, 60));
    // The test expects OpportunityIcon to come out as icon number 3 through the custom role.
    QCOMPARE(parent.data(StatementList::IconNumberRole).toInt(), 3);
    QCOMPARE(mapped.data(Qt::DisplayRole).toString(), QStringLiteral("mapped"));
    QCOMPARE(list.index(1, 1).data(Qt::DisplayRole).toString(), QStringLiteral("[Anna]: "));
    QCOMPARE(mapped.data(StatementList::KeyRole).toString(), QStringLiteral("O1-S1"));
    QVERIFY(list.flags(mapped) & Qt::ItemIsSelectable);
}

void TestLists::selectionFollowsTheRows()
{
    StatementList list = makeList();
    for (const char *text : {"a", "b", "c"})
        list.add(QString(), QString::fromLatin1(text), StrengthIcon);
    // A selection of 0 means that no row is selected.
    QCOMPARE(list.selected(), 0);
    list.setSelected(2);
    QCOMPARE(list.selected(), 2);
    // Inserting before the selected row moves the selection from 2 to 3, so it still marks "b".
    list.add(1, QString(), QStringLiteral("z"), StrengthIcon);
    QCOMPARE(list.selected(), 3);
    QCOMPARE(list.text(list.selected()), QStringLiteral("b"));
    // Removing the selected row clears the selection to 0, and setSelected(0) is accepted as a way
    // to clear it.
    list.remove(3);
    QCOMPARE(list.selected(), 0);
    list.setSelected(1);
    list.setSelected(0);
    QCOMPARE(list.selected(), 0);
}

void TestLists::modelStaysConsistentUnderChanges()
{
    StatementList list = makeList();
    // The tester checks each change below for consistent begin/end signals, row counts and
    // indexes, and it reports failures through QtTest so the test fails on them.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int n = 1; n <= 5; ++n)
        list.add(QStringLiteral("T%1").arg(n), QString::number(n), ThreatIcon);
    list.add(2, QString(), QStringLiteral("x"), ThreatIcon);
    list.setText(1, QStringLiteral("one"));
    list.setIndent(2, 2);
    list.setSubItem(3, QStringLiteral("[Bo]: "));
    list.remove(4);
    list.clear();
}

void TestLists::toolTipFollowsThePointer_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("firstPointedRow");
    QTest::addColumn<int>("thenPointedRow");
    QTest::addColumn<QString>("expected");

    // The rule goes through the data as an int and is cast back in the test. The pointer moves
    // from the first row to the second, where 0 is over no row. The prefix rule shows sub-item
    // plus text, or the text alone for row 2, which has no sub-item, and it clears over no row.
    // The other rule shows the text only and keeps the last tooltip when the pointer leaves the
    // rows.
    const int analyze = static_cast<int>(Rule::PrefixAndTextClearedOverNoRow);
    const int brainstorm = static_cast<int>(Rule::TextKeptOverNoRow);
    QTest::newRow("analyze: prefix and text") << analyze << 0 << 1 << "[Anna]: merged";
    QTest::newRow("analyze: typed statement, text alone") << analyze << 0 << 2 << "typed";
    QTest::newRow("analyze: cleared over no row") << analyze << 1 << 0 << "";
    QTest::newRow("brainstorm: text only") << brainstorm << 0 << 1 << "merged";
    QTest::newRow("brainstorm: kept over no row") << brainstorm << 1 << 0 << "merged";
    QTest::newRow("brainstorm: follows the next row") << brainstorm << 1 << 2 << "typed";
}

void TestLists::toolTipFollowsThePointer()
{
    QFETCH(int, rule);
    QFETCH(int, firstPointedRow);
    QFETCH(int, thenPointedRow);
    QFETCH(QString, expected);

    StatementList list = makeList(2, static_cast<Rule>(rule));
    list.add(QStringLiteral("S1"), QStringLiteral("merged"), StrengthIcon);
    list.setSubItem(1, QStringLiteral("[Anna]: "));
    list.add(QStringLiteral("S2"), QStringLiteral("typed"), StrengthIcon);
    list.pointerOver(firstPointedRow);
    list.pointerOver(thenPointedRow);
    QCOMPARE(list.toolTip(), expected);
}

void TestLists::indentByPositionOrKey()
{
    StatementList list = makeList();
    list.add(QStringLiteral("O1"), QStringLiteral("parent"), OpportunityIcon);
    list.add(QStringLiteral("O1-S1"), QStringLiteral("mapped"), StrengthIcon);
    // Indent can be set by position or by key; both overloads are used here on the two rows.
    setListItemIndent(list, 1, 2);
    setListItemIndent(list, QStringLiteral("O1-S1"), 2);
    QCOMPARE(list.indent(1), 2);
    QCOMPARE(list.indent(2), 2);

    // Indent belongs to the row and not to the position. Inserting at 1 moves the indented
    // "parent" to position 2 with its indent of 2, and the new row starts at 0. IndentRole on
    // model row 1 reports the same value.
    list.add(1, QStringLiteral("O2"), QStringLiteral("new first"), OpportunityIcon);
    QCOMPARE(list.indent(1), 0);
    QCOMPARE(list.indent(2), 2);
    QCOMPARE(list.index(1, 0).data(StatementList::IndentRole).toInt(), 2);
}

void TestLists::indentOfAMissingRowFails()
{
    StatementList list = makeList();
    list.add(QStringLiteral("O1"), QStringLiteral("parent"), OpportunityIcon);
    // A missing position gives InvalidIndex, while an unknown key or an empty key gives
    // ElementNotFound; none of the three changes the existing row's indent.
    QCOMPARE(errorNumberOf([&] { setListItemIndent(list, 2, 2); }), AppError::InvalidIndex);
    QCOMPARE(errorNumberOf([&] { setListItemIndent(list, QStringLiteral("O9"), 2); }), AppError::ElementNotFound);
    QCOMPARE(errorNumberOf([&] { setListItemIndent(list, QString(), 2); }), AppError::ElementNotFound);
    QCOMPARE(list.indent(1), 0);
}

void TestLists::fourteenListsWithTheirColumnsAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("keepsToolTip");

    // The table lists the fourteen list names with their column counts and colours. keepsToolTip
    // is derived from the name: only the one-column "lvB" lists keep their tooltip over no row.
    // For example, lvBThreat has 1 column, is red and keeps it, while lvThreat has 2 columns, is
    // red and clears it.
    const QColor green(0, 128, 0), darkRed(192, 0, 0), darkBlue(0, 0, 192), red(255, 0, 0), blue(0, 0, 255);
    const struct {
        const char *name;
        int columns;
        QColor colour;
    } table[] = {
        {"lvBStrength", 1, green},    {"lvBWeakness", 1, darkRed},   {"lvBOpportunity", 1, darkBlue},
        {"lvBThreat", 1, red},        {"lvAStrength", 2, green},     {"lvAWeakness", 2, darkRed},
        {"lvAOpportunity", 2, darkBlue}, {"lvAThreat", 2, red},      {"lvStrengthOp", 2, green},
        {"lvWeaknessOp", 2, darkRed}, {"lvOpportunity", 2, blue},    {"lvStrengthTh", 2, green},
        {"lvWeaknessTh", 2, darkRed}, {"lvThreat", 2, red},
    };
    for (const auto &row : table)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.columns << row.colour
                                << QString::fromLatin1(row.name).startsWith(u"lvB");
}

void TestLists::fourteenListsWithTheirColumnsAndColours()
{
    QFETCH(QString, name);
    QFETCH(int, columns);
    QFETCH(QColor, colour);
    QFETCH(bool, keepsToolTip);

    StatementLists lists;
    // all() must hold exactly fourteen lists whatever the row's name, and byName must find each
    // one.
    QCOMPARE(lists.all().size(), size_t(14));
    StatementList *list = lists.byName(name);
    QVERIFY(list);
    QCOMPARE(list->columnCount(), columns);
    QCOMPARE(list->listColor(), colour);

    list->add(QStringLiteral("K1"), QStringLiteral("text"), StrengthIcon);
    // The pointer goes over row 1 and then over no row, so the tooltip is empty exactly when the
    // list's rule clears it.
    list->pointerOver(1);
    list->pointerOver(0);
    QCOMPARE(list->toolTip().isEmpty(), !keepsToolTip);
}

void TestLists::trimmingRemovesSpacesOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // trimSpaces strips only ' ' characters from both ends. "\ta\t " loses only its last space,
    // whereas QString::trimmed would also take the tabs.
    QTest::newRow("both ends") << "  a b  " << "a b";
    QTest::newRow("only spaces") << "   " << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("tabs stay") << "\ta\t " << "\ta\t";
}

void TestLists::trimmingRemovesSpacesOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(trimSpaces(text), expected);
}

// QTEST_MAIN generates main, which creates the application and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestLists)
#include "test_lists.moc"
