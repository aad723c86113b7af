/*
 * Unit tests for the undo and redo history: how a history record is joined into one
 * separator-delimited string and split back, how the fixed slot arrays of undo and redo records
 * fill and drop entries, and how undoRedo replays records against the statement lists. A local
 * Session bundles the lists, the key counters and the history, and mimics procedures that change a
 * list and then push the reverse step. Each test drives changes through it, calls undo and redo,
 * and checks texts, keys, icons and slot counts. initTestCase installs the global field separator
 * before any record is joined or split.
 */
#include "app/mod_main.h"
#include "lists/edit_history.h"
#include "lists/history_record.h"
#include "lists/statement_keys.h"
#include "lists/statement_lists.h"
#include "lists/statement_text.h"

#include <QRandomGenerator>
#include "support/list_contents.h"

#include <QTest>

using namespace quennel;
using quennel::test::keysOf;
using quennel::test::textsOf;

namespace {

// Field separator installed before the tests run; several tests below put it, or fragments of it,
// inside field texts to check that joining escapes them.
const QString separator = QStringLiteral("<<!~!>>");



// Counts the slots holding a non-empty string, which is the number of recorded steps, since an
// empty string marks an unused slot; after twelve pushes the tests expect 11.
int filledSlots(const EditHistory::History &history)
{
    return static_cast<int>(std::count_if(history.begin(), history.end(), [](const QString &s) { return !s.isEmpty(); }));
}

// The session state the history works on, with the changes a user's procedures make and record.
struct Session {
    // Every Brainstorm and Analyze list that undoRedo reads and changes, passed to it by
    // reference.
    StatementLists lists;
    // Hands out the next key for a letter, e.g. S1, S2, S3 for three strength adds.
    KeyCounters keys;
    // Holds the undo and redo records; undoRedo pops from one side and, as the tests show, records
    // the reverse step on the other.
    EditHistory history;

    void undo() { history.undoRedo(true, lists); }
    void redo() { history.undoRedo(false, lists); }

    // The row is added first so its index is known, then a DEL_B_ record with that index, key and
    // text is pushed so undo deletes it; the last argument true marks a user's change, which
    // empties redo.
    void addBrainstorm(StatementList &list, const QString &letter, int icon, const QString &text)
    {
        const QString key = keys.getNextKey(letter);
        const int index = list.add(key, text, icon);
        history.pushHistory(true, QStringLiteral("DEL_B_") + letter, index, key, text, true);
    }

    // The ADD_B_ record is pushed before remove, because key and text can only be read while the
    // row still exists; the text is stored trimmed, so " b " comes back from undo as "b".
    void removeBrainstorm(StatementList &list, const QString &letter, int position)
    {
        history.pushHistory(true, QStringLiteral("ADD_B_") + letter, position, list.key(position),
                            trimSpaces(list.text(position)).toString(), true);
        list.remove(position);
    }

    // The old text is read before setText overwrites it; the record gets an empty key, the old
    // text for undo and the new text as its extra field for redo.
    void editBrainstorm(StatementList &list, const QString &letter, int position, const QString &text)
    {
        const QString old = list.text(position);
        list.setText(position, text);
        history.pushHistory(true, QStringLiteral("EDIT_B_") + letter, position, QString(), old, true, text);
    }

    // A consolidated strength with its copies on both mapping pages.
    void putStrength(const QString &key, const QString &text, const QString &prefix = {})
    {
        // The same key, text and icon go into all three lists, so the Analyze list and both
        // mapping pages hold the strength at matching positions; the prefix becomes each row's
        // sub-item.
        for (StatementList *list : {&lists.lvAStrength, &lists.lvStrengthOp, &lists.lvStrengthTh}) {
            const int position = list->add(key, text, StrengthIcon);
            list->setSubItem(position, prefix);
        }
    }

    // A consolidated opportunity with its parent row at the end of the mapping list.
    void putOpportunity(const QString &key, const QString &text, const QString &prefix = {})
    {
        for (StatementList *list : {&lists.lvAOpportunity, &lists.lvOpportunity}) {
            const int position = list->add(key, text, OpportunityIcon);
            list->setSubItem(position, prefix);
        }
    }

    // Inserts the mapped row directly below its parent with key parentKey-key: a parent at
    // position 2 gives the row position 3; keys starting with S get the strength icon, any other
    // the weakness icon.
    void putMappedRow(StatementList &mapping, const QString &parentKey, const QString &key, const QString &text)
    {
        int position = mapping.positionOfKey(parentKey) + 1;
        mapping.add(position, parentKey + u'-' + key, text, key.startsWith(u'S') ? StrengthIcon : WeaknessIcon);
    }
};

} // namespace

// Private slots run in declaration order, with initTestCase first, so the separator is set before
// every record test.
class TestHistory : public QObject {
    Q_OBJECT

private slots:
    // HistoryRecord joins and splits with this global, so it must be set before any slot below
    // runs.
    void initTestCase() { modMain::historyFieldSeparator = separator; }

    void recordJoinsItsFields();
    void fieldsHoldingTheSeparatorComeBackWhole_data();
    void fieldsHoldingTheSeparatorComeBackWhole();
    void anyTextSurvivesTheRecord();
    void recordsThatCannotBeRead_data();
    void recordsThatCannotBeRead();
    void removedRowElements_data();
    void removedRowElements();

    void pushFillsSlotsAndDropsTheOldest();
    void onlyAUsersChangeEmptiesRedo();
    void emptyHistoryDoesNothing();
    void clearHistoryEmptiesBoth();

    void threeAddsUndoneAndRedoneAsKeylessRows();
    void twelveAddsElevenUndos();
    void undoThenAddEmptiesRedo();
    void editUndoneAndRedone();
    void removalComesBackTrimmedAtItsPosition();
    void draggedOrderRefusesUndo();
    void textHoldingTheSeparatorSurvivesUndoAndRedo();
    void unreadableRecordsAreDropped_data();
    void unreadableRecordsAreDropped();
    void stepOnAMissingRowIsSkipped();

    void analyzeOpportunityRemovalUndoneAndRedone();
    void analyzeOpportunityAddUndoneAndRedone();
    void analyzeStrengthRemovalComesBackInTheListsKeptInStep();
    void analyzeStrengthEditReachesCopiesAndMappedRows();
    void analyzeOpportunityEditLeavesMappedRows();
    void analyzeUndoNeverTakesAnotherStatementOfTheSameText();
    void parentRowIsFoundByKeyWhenItMoved();
};

void TestHistory::recordJoinsItsFields()
{
    // Five fields: action, index, key, text and the extra field, here one key|position piece
    // ending in a comma.
    const HistoryRecord record{QStringLiteral("DEL_A_O"), 2, QStringLiteral("O3"), QStringLiteral("New market"),
                               QStringLiteral("O3|12,")};
    QCOMPARE(record.join(), QStringList({"DEL_A_O", "2", "O3", "New market", "O3|12,"}).join(separator));

    // split returns an optional-like value that is empty when the string cannot be read.
    const auto read = HistoryRecord::split(record.join());
    QVERIFY(read);
    QCOMPARE(read->action, record.action);
    QCOMPARE(read->index, 2);
    QCOMPARE(read->key, record.key);
    QCOMPARE(read->text, record.text);
    QCOMPARE(read->extra, record.extra);
    // A five-field record carries no prefix, so it reads back empty.
    QCOMPARE(read->prefix, QString());

    // A record that puts an Analyze strength back also keeps its contributor and mapped rows.
    HistoryRecord returned{QStringLiteral("ADD_A_S"), 2, QStringLiteral("S2"), QStringLiteral("Strong brand"), {}};
    // Setting a prefix or mappings makes join emit eight fields: the five basic ones, the prefix,
    // the opportunity mappings and the threat mappings, each mapping written as key|place with a
    // trailing comma and an empty list as an empty field.
    returned.prefix = QStringLiteral("[Anna]: ");
    returned.opportunityMappings = {{QStringLiteral("O1"), 1}, {QStringLiteral("O4"), 3}};
    QCOMPARE(returned.join(),
             QStringList({"ADD_A_S", "2", "S2", "Strong brand", "", "[Anna]: ", "O1|1,O4|3,", ""}).join(separator));
    const auto readBack = HistoryRecord::split(returned.join());
    QVERIFY(readBack);
    QCOMPARE(readBack->prefix, returned.prefix);
    QCOMPARE(readBack->opportunityMappings.size(), 2);
    QCOMPARE(readBack->opportunityMappings.at(1).parentKey, QStringLiteral("O4"));
    QCOMPARE(readBack->opportunityMappings.at(1).place, 3);
    QVERIFY(readBack->threatMappings.isEmpty());
}

void TestHistory::fieldsHoldingTheSeparatorComeBackWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("inside") << "before<<!~!>>after";
    QTest::newRow("alone") << "<<!~!>>";
    QTest::newRow("twice in a row") << "<<!~!>><<!~!>>";
    // A text that resembles an escaped form must not be decoded into a separator on the way back.
    QTest::newRow("looks escaped") << "<<!~~!>>";
    QTest::newRow("surrounded") << "<<<!~!>>>";
    QTest::newRow("half a separator") << "x<<!~";
    QTest::newRow("other half") << "!>>y";
    QTest::newRow("ends with it") << "a <<!~!>>";
}

void TestHistory::fieldsHoldingTheSeparatorComeBackWhole()
{
    QFETCH(QString, text);
    // The same text goes into key, text and extra so escaping is checked in three fields at once.
    const HistoryRecord record{QStringLiteral("ADD_B_S"), 4, text, text, text};
    const QString joined = record.join();
    // Exactly four separators means five fields, so any separator inside a field was escaped
    // rather than left raw.
    QCOMPARE(joined.count(separator), 4);
    const auto read = HistoryRecord::split(joined);
    QVERIFY(read);
    QCOMPARE(read->key, text);
    QCOMPARE(read->text, text);
    QCOMPARE(read->extra, text);
}

void TestHistory::anyTextSurvivesTheRecord()
{
    // Texts made of pieces of the separator, where escaping could go wrong.
    QRandomGenerator random(20240611);
    // Fragments of the separator, so random concatenations often form or nearly form it.
    const QStringList pieces{"<<!", "~", "!>>", "<", ">", "!", "a"};
    for (int n = 0; n < 5000; ++n) {
        QString text;
        // Length runs from 0 to 11, so the empty text is covered too.
        const int length = random.bounded(12);
        for (int i = 0; i < length; ++i)
            text += pieces.at(random.bounded(pieces.size()));
        const QString joined = HistoryRecord{QStringLiteral("EDIT_B_T"), 1, {}, text, {}}.join();
        QCOMPARE(joined.count(separator), 4);
        const auto read = HistoryRecord::split(joined);
        QVERIFY(read);
        QCOMPARE(read->text, text);
        QCOMPARE(read->extra, QString());
    }
}

void TestHistory::recordsThatCannotBeRead_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("extra");
    // Fewer than four fields, or an index that is not a number, make split fail; four fields read
    // with an empty extra; six fields read but their extra comes back empty.
    QTest::newRow("three fields") << QStringList{"DEL_B_S", "1", "S1"} << false << "";
    QTest::newRow("index not a number") << QStringList{"DEL_B_S", "one", "S1", "a", ""} << false << "";
    QTest::newRow("four fields, no extra") << QStringList{"DEL_B_S", "1", "S1", "a"} << true << "";
    QTest::newRow("six fields, extra dropped") << QStringList{"DEL_A_O", "1", "O1", "a", "b", "O1|2,"} << true << "";
}

void TestHistory::recordsThatCannotBeRead()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, readable);
    QFETCH(QString, extra);
    const auto read = HistoryRecord::split(fields.join(separator));
    QCOMPARE(bool(read), readable);
    if (read)
        QCOMPARE(read->extra, extra);
}

void TestHistory::removedRowElements_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QStringList>("elements");
    // removedRows splits the extra field on commas and skips empty pieces; a piece counts only as
    // key|number with exactly one bar, so "O1", "O2|3|4" and "O5|x" are all skipped.
    QTest::newRow("none") << "" << QStringList{};
    QTest::newRow("one") << "O3|5," << QStringList{"O3@5"};
    QTest::newRow("two, empty pieces skipped") << ",T1|2,,T4|7" << QStringList{"T1@2", "T4@7"};
    QTest::newRow("malformed pieces skipped") << "O1,O2|3|4,O5|x,O6|9," << QStringList{"O6@9"};
}

void TestHistory::removedRowElements()
{
    QFETCH(QString, extra);
    QFETCH(QStringList, elements);
    QStringList read;
    for (const RemovedRow &row : removedRows(extra))
        read.append(row.key + u'@' + QString::number(row.position));
    QCOMPARE(read, elements);
}

void TestHistory::pushFillsSlotsAndDropsTheOldest()
{
    EditHistory history;
    // Twelve user pushes to undo; eleven stay, S1 is dropped, S2 is at the front and S12 at the
    // back, so the oldest step goes first.
    for (int n = 1; n <= 12; ++n)
        history.pushHistory(true, QStringLiteral("DEL_B_S"), n, QStringLiteral("S%1").arg(n), QString::number(n), true);
    QCOMPARE(filledSlots(history.undoHistory), 11);
    QCOMPARE(HistoryRecord::split(history.undoHistory.front())->key, QStringLiteral("S2"));
    QCOMPARE(HistoryRecord::split(history.undoHistory.back())->key, QStringLiteral("S12"));
}

void TestHistory::onlyAUsersChangeEmptiesRedo()
{
    EditHistory history;
    // First argument false records on the redo side; two records fill two slots whatever the last
    // argument is.
    history.pushHistory(false, QStringLiteral("ADD_B_S"), 1, {}, QStringLiteral("a"), true);
    history.pushHistory(false, QStringLiteral("ADD_B_S"), 2, {}, QStringLiteral("b"), false);
    QCOMPARE(filledSlots(history.redoHistory), 2);
    // An undo push whose last argument is false leaves redo alone; only the next push with true
    // empties it.
    history.pushHistory(true, QStringLiteral("DEL_B_S"), 1, {}, QStringLiteral("c"), false);
    QCOMPARE(filledSlots(history.redoHistory), 2);
    history.pushHistory(true, QStringLiteral("DEL_B_S"), 1, {}, QStringLiteral("d"), true);
    QCOMPARE(filledSlots(history.redoHistory), 0);
    QCOMPARE(filledSlots(history.undoHistory), 2);
}

void TestHistory::emptyHistoryDoesNothing()
{
    Session s;
    s.lists.lvBStrength.add(QStringLiteral("S1"), QStringLiteral("a"), StrengthIcon);
    // With no records undo and redo change neither the list nor either history.
    s.undo();
    s.redo();
    QCOMPARE(textsOf(s.lists.lvBStrength), QStringList{"a"});
    QCOMPARE(filledSlots(s.history.undoHistory) + filledSlots(s.history.redoHistory), 0);
}

void TestHistory::clearHistoryEmptiesBoth()
{
    Session s;
    s.addBrainstorm(s.lists.lvBStrength, QStringLiteral("S"), StrengthIcon, QStringLiteral("a"));
    s.addBrainstorm(s.lists.lvBStrength, QStringLiteral("S"), StrengthIcon, QStringLiteral("b"));
    s.undo();
    // After the undo, redo holds the re-add of "b"; clearHistory empties both sides, so the
    // following undo and redo do nothing and only "a" remains.
    s.history.clearHistory();
    s.undo();
    s.redo();
    QCOMPARE(textsOf(s.lists.lvBStrength), QStringList{"a"});
}

void TestHistory::threeAddsUndoneAndRedoneAsKeylessRows()
{
    Session s;
    StatementList &list = s.lists.lvBStrength;
    for (const char *text : {"S one", "S two", "S three"})
        s.addBrainstorm(list, QStringLiteral("S"), StrengthIcon, QString::fromLatin1(text));
    QCOMPARE(keysOf(list), (QStringList{"S1", "S2", "S3"}));

    // Each undo deletes the newest add, found by its recorded index and text.
    s.undo();
    QCOMPARE(textsOf(list), (QStringList{"S one", "S two"}));
    s.undo();
    QCOMPARE(textsOf(list), QStringList{"S one"});
    s.undo();
    QCOMPARE(list.count(), 0);

    // Redo re-adds each row with an empty key but the strength icon, in the original order.
    s.redo();
    s.redo();
    s.redo();
    QCOMPARE(textsOf(list), (QStringList{"S one", "S two", "S three"}));
    QCOMPARE(keysOf(list), (QStringList{"", "", ""}));
    for (int position = 1; position <= 3; ++position)
        QCOMPARE(list.icon(position), int(StrengthIcon));
    // A fourth redo finds no record and leaves three rows.
    s.redo();
    QCOMPARE(list.count(), 3);

    // The records keep the keys, so undo still finds the rows by position and text.
    s.undo();
    QCOMPARE(textsOf(list), (QStringList{"S one", "S two"}));
}

void TestHistory::twelveAddsElevenUndos()
{
    Session s;
    StatementList &list = s.lists.lvBWeakness;
    for (int n = 1; n <= 12; ++n)
        s.addBrainstorm(list, QStringLiteral("W"), WeaknessIcon, QStringLiteral("weakness %1").arg(n));
    // Only eleven adds were kept, so eleven undos leave the first weakness and the twelfth undo
    // finds nothing; redo then holds eleven steps.
    for (int n = 0; n < 11; ++n)
        s.undo();
    QCOMPARE(textsOf(list), QStringList{"weakness 1"});
    s.undo();
    QCOMPARE(textsOf(list), QStringList{"weakness 1"});
    QCOMPARE(filledSlots(s.history.redoHistory), 11);
}

void TestHistory::undoThenAddEmptiesRedo()
{
    Session s;
    StatementList &list = s.lists.lvBThreat;
    s.addBrainstorm(list, QStringLiteral("T"), ThreatIcon, QStringLiteral("a"));
    s.addBrainstorm(list, QStringLiteral("T"), ThreatIcon, QStringLiteral("b"));
    // Undo removes "b" and records its re-add in redo; adding "c" is a user's change, so it
    // empties redo and the following redo does nothing.
    s.undo();
    s.addBrainstorm(list, QStringLiteral("T"), ThreatIcon, QStringLiteral("c"));
    s.redo();
    QCOMPARE(textsOf(list), (QStringList{"a", "c"}));
    // Key counters are not rewound by undo, so "c" gets T3, not T2.
    QCOMPARE(keysOf(list), (QStringList{"T1", "T3"}));
}

void TestHistory::editUndoneAndRedone()
{
    Session s;
    StatementList &list = s.lists.lvBStrength;
    s.addBrainstorm(list, QStringLiteral("S"), StrengthIcon, QStringLiteral("first"));
    s.addBrainstorm(list, QStringLiteral("S"), StrengthIcon, QStringLiteral("second"));
    s.editBrainstorm(list, QStringLiteral("S"), 1, QStringLiteral("  First  "));
    // Slot 2 holds the third record, the edit, and its key is empty as editBrainstorm pushes it.
    QCOMPARE(HistoryRecord::split(s.history.undoHistory[2])->key, QString());

    s.undo();
    QCOMPARE(textsOf(list), (QStringList{"first", "second"}));
    // Undo restores the text only; the key S1 stays as it was.
    QCOMPARE(list.key(1), QStringLiteral("S1"));
    s.redo();
    // Redo applies the new text exactly as typed, untrimmed.
    QCOMPARE(textsOf(list), (QStringList{"  First  ", "second"}));
    // The first undo reverts the edit again, the second deletes "second" by its add record.
    s.undo();
    s.undo();
    QCOMPARE(textsOf(list), QStringList{"first"});
}

void TestHistory::removalComesBackTrimmedAtItsPosition()
{
    Session s;
    StatementList &list = s.lists.lvBOpportunity;
    for (const char *text : {"a", "b", "c"})
        s.addBrainstorm(list, QStringLiteral("O"), OpportunityIcon, QString::fromLatin1(text));
    // The edit pads the text with spaces; the removal then records it trimmed.
    s.editBrainstorm(list, QStringLiteral("O"), 2, QStringLiteral(" b "));
    s.removeBrainstorm(list, QStringLiteral("O"), 2);
    QCOMPARE(textsOf(list), (QStringList{"a", "c"}));

    // The removed row returns at position 2 with trimmed text, no key and the opportunity icon.
    s.undo();
    QCOMPARE(textsOf(list), (QStringList{"a", "b", "c"}));
    QCOMPARE(list.key(2), QString());
    QCOMPARE(list.icon(2), int(OpportunityIcon));
    s.redo();
    QCOMPARE(textsOf(list), (QStringList{"a", "c"}));
}

void TestHistory::draggedOrderRefusesUndo()
{
    Session s;
    StatementList &list = s.lists.lvBOpportunity;
    s.addBrainstorm(list, QStringLiteral("O"), OpportunityIcon, QStringLiteral("a"));
    s.addBrainstorm(list, QStringLiteral("O"), OpportunityIcon, QStringLiteral("b"));
    // A dragged below b: the drag records nothing.
    list.add(3, QStringLiteral("NEW-O1"), QStringLiteral("a"), OpportunityIcon);
    list.remove(1);
    list.setKey(2, QStringLiteral("O1"));

    // The newest record deletes "b" at position 2, where "a" now stands, so it is dropped without
    // change; the next one, for "a" at position 1, meets "b" and is dropped too, and neither
    // leaves a redo step.
    s.undo();
    QCOMPARE(textsOf(list), (QStringList{"b", "a"}));
    QCOMPARE(filledSlots(s.history.undoHistory), 1);
    s.undo();
    QCOMPARE(textsOf(list), (QStringList{"b", "a"}));
    QCOMPARE(filledSlots(s.history.undoHistory), 0);
    s.redo();
    QCOMPARE(textsOf(list), (QStringList{"b", "a"}));
    QCOMPARE(filledSlots(s.history.redoHistory), 0);
}

void TestHistory::textHoldingTheSeparatorSurvivesUndoAndRedo()
{
    Session s;
    StatementList &list = s.lists.lvBStrength;
    // The text carries the separator so it is escaped in the add, remove and edit records alike.
    const QString text = QStringLiteral("Fast <<!~!>> cheap");
    s.addBrainstorm(list, QStringLiteral("S"), StrengthIcon, text);
    s.removeBrainstorm(list, QStringLiteral("S"), 1);
    s.undo();
    QCOMPARE(textsOf(list), QStringList{text});
    // Trace: the first undo brings the removed row back, the second deletes the add; two redos
    // re-add and remove again, and the last undo brings it back.
    s.undo();
    QCOMPARE(list.count(), 0);
    s.redo();
    s.redo();
    QCOMPARE(list.count(), 0);
    s.undo();
    QCOMPARE(textsOf(list), QStringList{text});

    // The new text looks like an escaped separator and must come back from redo unchanged.
    s.editBrainstorm(list, QStringLiteral("S"), 1, QStringLiteral("<<!~~!>> plain"));
    s.undo();
    QCOMPARE(textsOf(list), QStringList{text});
    s.redo();
    QCOMPARE(textsOf(list), QStringList{"<<!~~!>> plain"});
}

void TestHistory::unreadableRecordsAreDropped_data()
{
    QTest::addColumn<QString>("record");
    // Each row is unreadable or unusable: too few fields, an action the replay does not handle,
    // lower case, an unknown stage letter, a non-numeric index, or a text that differs by case
    // from the "b" at position 2.
    QTest::newRow("three fields") << QStringList{"DEL_B_S", "2", "S2"}.join(separator);
    QTest::newRow("mapping action") << QStringList{"ADD_OM", "2", "O1-S1", "b", ""}.join(separator);
    QTest::newRow("lower case") << QStringList{"del_b_s", "2", "S2", "b", ""}.join(separator);
    QTest::newRow("unknown stage") << QStringList{"DEL_C_S", "2", "S2", "b", ""}.join(separator);
    QTest::newRow("index not a number") << QStringList{"DEL_B_S", "two", "S2", "b", ""}.join(separator);
    QTest::newRow("text elsewhere") << QStringList{"DEL_B_S", "2", "S2", "B", ""}.join(separator);
}

void TestHistory::unreadableRecordsAreDropped()
{
    QFETCH(QString, record);
    Session s;
    StatementList &list = s.lists.lvBStrength;
    s.addBrainstorm(list, QStringLiteral("S"), StrengthIcon, QStringLiteral("a"));
    // "b" is added without a record, so the only change undo can make to it comes from the
    // injected record.
    list.add(QStringLiteral("S2"), QStringLiteral("b"), StrengthIcon);
    // Slot 1 follows the one recorded add, so the injected record is the newest step.
    s.history.undoHistory[1] = record;

    // The injected record is dropped: the list is unchanged, one undo step remains and no redo
    // step is made.
    s.undo();
    QCOMPARE(textsOf(list), (QStringList{"a", "b"}));
    QCOMPARE(filledSlots(s.history.undoHistory), 1);
    QCOMPARE(filledSlots(s.history.redoHistory), 0);
    // The next undo still works, deleting "a" by its own record.
    s.undo();
    QCOMPARE(textsOf(list), QStringList{"b"});
}

void TestHistory::stepOnAMissingRowIsSkipped()
{
    Session s;
    StatementList &list = s.lists.lvBStrength;
    list.add(QStringLiteral("S1"), QStringLiteral("a"), StrengthIcon);
    // Both records are pushed without changing the list, so they point at rows that were never
    // there.
    s.history.pushHistory(true, QStringLiteral("ADD_B_S"), 5, QStringLiteral("S5"), QStringLiteral("e"), true);
    s.history.pushHistory(true, QStringLiteral("EDIT_B_S"), 3, QString(), QStringLiteral("c"), true);

    // An edit of a row that is not there has no former text: it is dropped.
    s.undo();
    QCOMPARE(filledSlots(s.history.redoHistory), 0);
    // An add past the end adds nothing, yet its reverse is recorded.
    s.undo();
    QCOMPARE(textsOf(list), QStringList{"a"});
    QCOMPARE(filledSlots(s.history.redoHistory), 1);
    s.redo();
    // Redoing the recorded reverse finds no row at position 5 and leaves the list as it was.
    QCOMPARE(textsOf(list), QStringList{"a"});
}

void TestHistory::analyzeOpportunityRemovalUndoneAndRedone()
{
    Session s;
    StatementList &list = s.lists.lvAOpportunity;
    StatementList &mapping = s.lists.lvOpportunity;
    s.putOpportunity(QStringLiteral("O1"), QStringLiteral("one"));
    s.putOpportunity(QStringLiteral("O2"), QStringLiteral(" two "), QStringLiteral("[Anna]: "));
    s.putOpportunity(QStringLiteral("O3"), QStringLiteral("three"));
    // The mapped row sits under O1, so O2's parent row in the mapping list is at position 3, not
    // 2.
    s.putMappedRow(mapping, QStringLiteral("O1"), QStringLiteral("S1"), QStringLiteral("strength"));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S1", "O2", "O3"}));

    // The removal takes the parent row away and records it.
    mapping.remove(3);
    // The extra field gives the parent row's key and its mapping position, so undo can put it back
    // there; the text is stored trimmed and without prefix.
    s.history.pushHistory(true, QStringLiteral("ADD_A_O"), 2, QStringLiteral("O2"), QStringLiteral("two"), true,
                          QStringLiteral("O2|3,"));
    list.remove(2);

    // Undo restores O2 in both lists with the recorded text, no sub-item, since the record holds
    // no prefix, and the opportunity icon.
    s.undo();
    QCOMPARE(keysOf(list), (QStringList{"O1", "O2", "O3"}));
    QCOMPARE(list.text(2), QStringLiteral("two"));
    QCOMPARE(list.subItem(2), QString());
    QCOMPARE(list.icon(2), int(OpportunityIcon));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S1", "O2", "O3"}));
    QCOMPARE(mapping.text(3), QStringLiteral("two"));
    QCOMPARE(mapping.subItem(3), QString());
    QCOMPARE(mapping.icon(3), int(OpportunityIcon));

    // Redo removes the row from the Analyze list and the parent row from the mapping list again.
    s.redo();
    QCOMPARE(keysOf(list), (QStringList{"O1", "O3"}));
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S1", "O3"}));
    s.undo();
    QCOMPARE(keysOf(mapping), (QStringList{"O1", "O1-S1", "O2", "O3"}));
}

void TestHistory::analyzeOpportunityAddUndoneAndRedone()
{
    Session s;
    StatementList &list = s.lists.lvAThreat;
    StatementList &mapping = s.lists.lvThreat;
    for (const QString &key : {QStringLiteral("T1"), QStringLiteral("T2")}) {
        list.add(key, key.toLower(), ThreatIcon);
        mapping.add(key, key.toLower(), ThreatIcon);
    }
    s.putMappedRow(mapping, QStringLiteral("T2"), QStringLiteral("W1"), QStringLiteral("weak"));

    // The add appends the parent row after the last mapped row.
    s.keys.raiseTo(QStringLiteral("T"), 2);
    const QString key = s.keys.getNextKey(QStringLiteral("T"));
    const int index = list.add(key, QStringLiteral("new threat"), ThreatIcon);
    // Appending without a position puts the parent row after the mapped row T2-W1, at position 4.
    const int parent = mapping.add(key, QStringLiteral("new threat"), ThreatIcon);
    // The extra field records the new key with the parent's mapping position, so undo removes both
    // rows.
    s.history.pushHistory(true, QStringLiteral("DEL_A_T"), index, key, QStringLiteral("new threat"), true,
                          key + u'|' + QString::number(parent) + u',');
    QCOMPARE(keysOf(mapping), (QStringList{"T1", "T2", "T2-W1", "T3"}));

    s.undo();
    QCOMPARE(keysOf(list), (QStringList{"T1", "T2"}));
    QCOMPARE(keysOf(mapping), (QStringList{"T1", "T2", "T2-W1"}));
    s.redo();
    QCOMPARE(keysOf(list), (QStringList{"T1", "T2", key}));
    QCOMPARE(keysOf(mapping), (QStringList{"T1", "T2", "T2-W1", key}));
    // Redo puts the parent row back at the end of the mapping list with the record's text.
    QCOMPARE(mapping.text(4), QStringLiteral("new threat"));
}

void TestHistory::analyzeStrengthRemovalComesBackInTheListsKeptInStep()
{
    Session s;
    s.putStrength(QStringLiteral("S1"), QStringLiteral("one"));
    s.putStrength(QStringLiteral("S2"), QStringLiteral("two"), QStringLiteral("[Anna]: "));
    s.putStrength(QStringLiteral("S3"), QStringLiteral("three"));
    s.putOpportunity(QStringLiteral("O1"), QStringLiteral("opportunity"));
    s.putMappedRow(s.lists.lvOpportunity, QStringLiteral("O1"), QStringLiteral("S2"), QStringLiteral("two"));

    // A record that holds neither a contributor nor mapped rows brings back neither.
    s.lists.lvOpportunity.remove(2);
    s.history.pushHistory(true, QStringLiteral("ADD_A_S"), 2, QStringLiteral("S2"), QStringLiteral("two"), true);
    for (StatementList *list : {&s.lists.lvStrengthOp, &s.lists.lvStrengthTh, &s.lists.lvAStrength})
        list->remove(2);

    // Undo restores S2 at position 2 in all three strength lists, without sub-item, while the
    // mapped row under O1 stays gone.
    s.undo();
    for (StatementList *list : {&s.lists.lvAStrength, &s.lists.lvStrengthOp, &s.lists.lvStrengthTh}) {
        QCOMPARE(keysOf(*list), (QStringList{"S1", "S2", "S3"}));
        QCOMPARE(list->text(2), QStringLiteral("two"));
        QCOMPARE(list->subItem(2), QString());
        QCOMPARE(list->icon(2), int(StrengthIcon));
    }
    QCOMPARE(keysOf(s.lists.lvOpportunity), QStringList{"O1"});

    // Redo removes S2 from all three lists again.
    s.redo();
    for (StatementList *list : {&s.lists.lvAStrength, &s.lists.lvStrengthOp, &s.lists.lvStrengthTh})
        QCOMPARE(keysOf(*list), (QStringList{"S1", "S3"}));
}

void TestHistory::analyzeStrengthEditReachesCopiesAndMappedRows()
{
    Session s;
    s.putStrength(QStringLiteral("S1"), QStringLiteral("old"));
    // S10 shares the prefix S1, so its rows check that mapped rows are matched by their whole key.
    s.putStrength(QStringLiteral("S10"), QStringLiteral("other"));
    s.putOpportunity(QStringLiteral("O1"), QStringLiteral("o1"));
    s.putOpportunity(QStringLiteral("O2"), QStringLiteral("o2"));
    s.lists.lvThreat.add(QStringLiteral("T1"), QStringLiteral("t1"), ThreatIcon);
    for (const QString &parent : {QStringLiteral("O1"), QStringLiteral("O2")})
        s.putMappedRow(s.lists.lvOpportunity, parent, QStringLiteral("S1"), QStringLiteral("new"));
    s.putMappedRow(s.lists.lvOpportunity, QStringLiteral("O1"), QStringLiteral("S10"), QStringLiteral("other"));
    s.putMappedRow(s.lists.lvThreat, QStringLiteral("T1"), QStringLiteral("S1"), QStringLiteral("new"));
    // The edit is imitated by setting the new text in the three lists, with the mapped rows
    // already holding it, then pushing a record with the old text.
    for (StatementList *list : {&s.lists.lvAStrength, &s.lists.lvStrengthOp, &s.lists.lvStrengthTh})
        list->setText(1, QStringLiteral("new"));
    s.history.pushHistory(true, QStringLiteral("EDIT_A_S"), 1, QStringLiteral("S1"), QStringLiteral("old"), true);

    const auto textOfKey = [](const StatementList &list, const QString &key) {
        return list.text(list.positionOfKey(key));
    };
    // Undo sets "old" in all three lists and in every mapped row ending in -S1 on both mapping
    // pages, while O1-S10 and the parent O1 keep their texts.
    s.undo();
    for (StatementList *list : {&s.lists.lvAStrength, &s.lists.lvStrengthOp, &s.lists.lvStrengthTh})
        QCOMPARE(textsOf(*list), (QStringList{"old", "other"}));
    QCOMPARE(textOfKey(s.lists.lvOpportunity, QStringLiteral("O1-S1")), QStringLiteral("old"));
    QCOMPARE(textOfKey(s.lists.lvOpportunity, QStringLiteral("O2-S1")), QStringLiteral("old"));
    QCOMPARE(textOfKey(s.lists.lvOpportunity, QStringLiteral("O1-S10")), QStringLiteral("other"));
    QCOMPARE(textOfKey(s.lists.lvOpportunity, QStringLiteral("O1")), QStringLiteral("o1"));
    QCOMPARE(textOfKey(s.lists.lvThreat, QStringLiteral("T1-S1")), QStringLiteral("old"));

    // Redo writes "new" back into the copies and mapped rows.
    s.redo();
    QCOMPARE(textsOf(s.lists.lvStrengthTh), (QStringList{"new", "other"}));
    QCOMPARE(textOfKey(s.lists.lvOpportunity, QStringLiteral("O2-S1")), QStringLiteral("new"));
    QCOMPARE(textOfKey(s.lists.lvThreat, QStringLiteral("T1-S1")), QStringLiteral("new"));
}

void TestHistory::analyzeOpportunityEditLeavesMappedRows()
{
    Session s;
    s.putOpportunity(QStringLiteral("O1"), QStringLiteral("first"));
    s.putOpportunity(QStringLiteral("O2"), QStringLiteral("new"));
    s.putMappedRow(s.lists.lvOpportunity, QStringLiteral("O2"), QStringLiteral("S1"), QStringLiteral("strength"));
    s.history.pushHistory(true, QStringLiteral("EDIT_A_O"), 2, QStringLiteral("O2"), QStringLiteral("old"), true);

    // Undo changes the parent row in both opportunity lists, but the mapped row under O2 keeps its
    // text.
    s.undo();
    QCOMPARE(textsOf(s.lists.lvAOpportunity), (QStringList{"first", "old"}));
    QCOMPARE(textsOf(s.lists.lvOpportunity), (QStringList{"first", "old", "strength"}));
    s.redo();
    QCOMPARE(textsOf(s.lists.lvOpportunity), (QStringList{"first", "new", "strength"}));
    // After redo the re-recorded undo step is in slot 0 and carries the new text as its extra
    // field.
    QCOMPARE(HistoryRecord::split(s.history.undoHistory[0])->extra, QStringLiteral("new"));
}

void TestHistory::analyzeUndoNeverTakesAnotherStatementOfTheSameText()
{
    Session s;
    s.putOpportunity(QStringLiteral("O1"), QStringLiteral("same"));
    s.putOpportunity(QStringLiteral("O2"), QStringLiteral("same"));
    // Both opportunities have the same text, so only the key can tell them apart at position 2.
    s.history.pushHistory(true, QStringLiteral("DEL_A_O"), 2, QStringLiteral("O2"), QStringLiteral("same"), true,
                          QStringLiteral("O2|2,"));
    // O2 dragged above O1: the same text now stands at position 2 under another key.
    s.lists.lvAOpportunity.add(1, QStringLiteral("NEW-O2"), QStringLiteral("same"), OpportunityIcon);
    s.lists.lvAOpportunity.remove(3);
    s.lists.lvAOpportunity.setKey(1, QStringLiteral("O2"));

    // Position 2 matches in text but holds O1, not O2, so the record is dropped: neither list
    // changes and no redo step is made.
    s.undo();
    QCOMPARE(keysOf(s.lists.lvAOpportunity), (QStringList{"O2", "O1"}));
    QCOMPARE(keysOf(s.lists.lvOpportunity), (QStringList{"O1", "O2"}));
    QCOMPARE(filledSlots(s.history.redoHistory), 0);
}

void TestHistory::parentRowIsFoundByKeyWhenItMoved()
{
    Session s;
    s.putOpportunity(QStringLiteral("O1"), QStringLiteral("one"));
    s.putOpportunity(QStringLiteral("O2"), QStringLiteral("two"));
    // The extra field names position 1 for the parent row, where O1 stands; the row is found by
    // key O2 instead, so O2 is removed from both lists and O1 stays.
    s.history.pushHistory(true, QStringLiteral("DEL_A_O"), 2, QStringLiteral("O2"), QStringLiteral("two"), true,
                          QStringLiteral("O2|1,"));
    s.undo();
    QCOMPARE(keysOf(s.lists.lvAOpportunity), QStringList{"O1"});
    QCOMPARE(keysOf(s.lists.lvOpportunity), QStringList{"O1"});
}

// QTEST_MAIN builds a main that runs the slots; the moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestHistory)
#include "test_history.moc"
