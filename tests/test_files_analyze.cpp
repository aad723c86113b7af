/*
 * Tests the Analyze session file. readAnalyzeLines turns tagged blocks of lines into statement
 * lists, key counters and session controls. saveAnalyzeData writes the lists and controls back as
 * CRLF lines, and loadAnalyzeData reads such a file. Each item line holds key, prefix and text
 * split by analyzeFieldSeparator. The helpers build expected bytes, flatten a list into comparable
 * strings and bundle the three outputs as a Session. The tests cover the written layout, round
 * trips, field splitting, line breaks, copies into the mapping-page lists, key counters,
 * mapping-row shapes and the error raised on a duplicate key.
 */
#include "app/app_error.h"
#include "files/analyze_file.h"
#include "lists/statement_keys.h"
#include "lists/statement_lists.h"
#include "support/test_platform.h"

#include <QTest>

using namespace quennel;

namespace {

// Expected lines are built with the separator the reader and writer use, so the tests follow it
// wherever item() is used.
const QString sep = analyzeFieldSeparator;

QByteArray crlf(const QStringList &lines)
{
    // Every line ends in CRLF, the last one included: {"a", "b"} gives "a\r\nb\r\n".
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// A row as "key|prefix|text|icon|indent|colour" for whole-list comparisons.
QStringList rows(const StatementList &list)
{
    // Positions run from 1 to count(). An invalid colour leaves the last field empty, so an
    // uncoloured row ends in "|".
    QStringList result;
    for (int p = 1; p <= list.count(); ++p) {
        const QColor colour = list.textColor(p);
        result << QStringList{list.key(p), list.subItem(p), list.text(p), QString::number(list.icon(p)),
                              QString::number(list.indent(p)), colour.isValid() ? colour.name() : QString()}
                      .join(u'|');
    }
    return result;
}

// Bundles what readAnalyzeLines fills. Counters start at zero unless a test sets them first, as
// the expected counters below show.
struct Session {
    StatementLists lists;
    KeyCounters keys;
    SessionControls controls;

    // The STEP block reaches the controls only when restoreStep is true, as nameBlockAndStepBlock
    // shows.
    void read(const QStringList &lines, bool restoreStep = false)
    {
        readAnalyzeLines(lines, restoreStep, lists, keys, controls);
    }
};

QString item(const QString &key, const QString &prefix, const QString &text)
{
    return key + sep + prefix + sep + text;
}

} // namespace

class TestFilesAnalyze : public QObject {
    Q_OBJECT

private slots:
    void writesTheLayoutLineByLine();
    void sessionRoundTripsThroughTheFile();
    void itemLinesSplitIntoThreeFields_data();
    void itemLinesSplitIntoThreeFields();
    void separatorInsideATextIsKept();
    void lineBreaksInsideFieldsAreWrittenAsSpaces_data();
    void lineBreaksInsideFieldsAreWrittenAsSpaces();
    void statementsGoToTheirListAndCopies();
    void countersRiseToTheHighestStoredKey_data();
    void countersRiseToTheHighestStoredKey();
    void mappingRowsByKeyShape();
    void emptyParentKeysAreNumberedPerBlockKind();
    void nameBlockAndStepBlock();
    void duplicateKeyStopsTheReadKeepingEarlierRows();
    void missingFileChangesNothing();
};

void TestFilesAnalyze::writesTheLayoutLineByLine()
{
    test::TestPlatform env;
    StatementLists lists;
    // The text is written trimmed as "Strong brand", while the prefix keeps its trailing space.
    lists.lvAStrength.add(QStringLiteral("S3"), QStringLiteral(" Strong brand "), StrengthIcon);
    lists.lvAStrength.setSubItem(1, QStringLiteral("[Member A]: "));
    lists.lvAThreat.add(QStringLiteral("T1"), QStringLiteral("Rivals"), ThreatIcon);
    lists.lvThreat.add(QStringLiteral("T1"), QStringLiteral("Rivals"), ThreatIcon);
    lists.lvThreat.add(QStringLiteral("T1-S3"), QStringLiteral("Strong brand"), StrengthIcon);
    lists.lvThreat.setSubItem(2, QStringLiteral("[Member A]: "));
    // The mapping-page copies are not written.
    lists.lvStrengthOp.add(QStringLiteral("S3"), QStringLiteral("Strong brand"), StrengthIcon);

    const QString path = env.scratch(QStringLiteral("analysis.aze"));
    // true adds a STEP block first. The third control value lands in STEP and the second in
    // MODULE. Empty blocks are still written with both tags, and no NAME block is written.
    QVERIFY(saveAnalyzeData(path, true, lists, {QString(), QStringLiteral("SBD"), QStringLiteral("AT"), {}}));
    QCOMPARE(test::readFile(path),
             crlf({"<STEP>", "AT", "</STEP>", "<MODULE>", "SBD", "</MODULE>", "<STRENGTH>",
                   "S3<!-Vorx-!>[Member A]: <!-Vorx-!>Strong brand", "</STRENGTH>", "<WEAKNESS>", "</WEAKNESS>",
                   "<OPPORTUNITY>", "</OPPORTUNITY>", "<THREATS>", "T1<!-Vorx-!><!-Vorx-!>Rivals", "</THREATS>",
                   "<OPPORTUNITYMAPPING>", "</OPPORTUNITYMAPPING>", "<THREATMAPPING>",
                   "T1<!-Vorx-!><!-Vorx-!>Rivals", "T1-S3<!-Vorx-!>[Member A]: <!-Vorx-!>Strong brand",
                   "</THREATMAPPING>"}));

    // Without the step flag, the file starts with MODULE, here holding an empty line from the
    // empty controls.
    QVERIFY(saveAnalyzeData(path, false, lists, {}));
    QVERIFY(test::readFile(path).startsWith(crlf({"<MODULE>", "", "</MODULE>", "<STRENGTH>"})));
}

void TestFilesAnalyze::sessionRoundTripsThroughTheFile()
{
    test::TestPlatform env;
    Session written;
    // Reading these lines is how the written session is built, so both sides of the round trip
    // pass through the same reader.
    written.read({"<MODULE>", "PSD", "</MODULE>", "<STRENGTH>", item("S1", "[Anna]: ", "Brand"),
                  item("S2", "", "Team"), "</STRENGTH>", "<WEAKNESS>", item("W1", "[Bob]: ", "Cash"), "</WEAKNESS>",
                  "<OPPORTUNITY>", item("O1", "", "Export"), "</OPPORTUNITY>", "<THREATS>", item("T1", "", "Rivals"),
                  "</THREATS>", "<OPPORTUNITYMAPPING>", item("O1", "", "Export"), item("O1-S2", "", "Team"),
                  item("O1-W1", "[Bob]: ", "Cash"), "</OPPORTUNITYMAPPING>", "<THREATMAPPING>",
                  item("T1", "", "Rivals"), item("T1-S1", "[Anna]: ", "Brand"), "</THREATMAPPING>"});
    const QString path = env.scratch(QStringLiteral("round.aze"));
    QVERIFY(saveAnalyzeData(path, false, written.lists, written.controls));

    Session read;
    loadAnalyzeData(path, false, read.lists, read.keys, read.controls);
    QCOMPARE(read.controls.moduleCode, QStringLiteral("PSD"));
    for (const char *name : {"lvAStrength", "lvAWeakness", "lvAOpportunity", "lvAThreat", "lvStrengthOp",
                             "lvWeaknessOp", "lvOpportunity", "lvStrengthTh", "lvWeaknessTh", "lvThreat"}) {
        const QString list = QString::fromLatin1(name);
        QCOMPARE(rows(*read.lists.byName(list)), rows(*written.lists.byName(list)));
    }
    // Mapped rows come back with indent 2, and their icon and colour follow the second key's
    // letter: S gives icon 1 and #00783c, W gives icon 2 and #c80000. Parent rows keep indent 0
    // and no colour.
    QCOMPARE(rows(read.lists.lvOpportunity),
             (QStringList{"O1||Export|3|0|", "O1-S2||Team|1|2|#00783c", "O1-W1|[Bob]: |Cash|2|2|#c80000"}));
}

void TestFilesAnalyze::itemLinesSplitIntoThreeFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");

    QTest::newRow("three fields") << item("S1", "[A]: ", "Text") << true << "S1" << "[A]: " << "Text";
    QTest::newRow("nothing after the second separator") << item("S1", "[A]: ", "") << true << "S1" << "[A]: " << "";
    QTest::newRow("nothing between the separators") << item("S1", "", "Text") << true << "S1" << "" << "Text";
    // Only the text is trimmed; the key and prefix keep their spaces.
    QTest::newRow("key and prefix kept as they are, text trimmed")
        << item(" S1 ", " [A]: ", "  Text  ") << true << " S1 " << " [A]: " << "Text";
    // The line is split at its first two separators only, so later separators stay in the text and
    // only its trailing space is trimmed.
    QTest::newRow("separator inside the text")
        << item("S1", "[A]: ", "a" + sep + "b" + sep + " ") << true << "S1" << "[A]: " << "a" + sep + "b" + sep;
    // A line without two whole separators is dropped rather than read as a row.
    QTest::newRow("one separator") << "S1" + sep + "Text" << false << "" << "" << "";
    QTest::newRow("no separator") << "S1 Text" << false << "" << "" << "";
    QTest::newRow("blank line") << "" << false << "" << "" << "";
    QTest::newRow("separator cut short") << "S1" + sep + "P<!-Vorx-!" << false << "" << "" << "";
    // Each lone CR becomes a space. Only the text is then trimmed, so "S1\r" keeps its trailing
    // space while "x\ry\r" becomes "x y".
    QTest::newRow("lone CR in each field, as another program may write it")
        << item("S1\r", "[A\rB]: ", "x\ry\r") << true << "S1 " << "[A B]: " << "x y";
}

void TestFilesAnalyze::itemLinesSplitIntoThreeFields()
{
    QFETCH(QString, line);
    QFETCH(bool, kept);
    QFETCH(QString, key);
    QFETCH(QString, prefix);
    QFETCH(QString, text);

    Session session;
    session.read({"<STRENGTH>", line, "</STRENGTH>"});
    QCOMPARE(session.lists.lvAStrength.count(), kept ? 1 : 0);
    if (kept) {
        // A strength read this way has icon 1, indent 0 and no colour.
        const QString row = QStringList{key, prefix, text, "1", "0", ""}.join(u'|');
        QCOMPARE(rows(session.lists.lvAStrength), QStringList{row});
    }
}

void TestFilesAnalyze::lineBreaksInsideFieldsAreWrittenAsSpaces_data()
{
    QTest::addColumn<QString>("lineBreak");

    // Each kind of break, CR LF included, is written as one space, so no field can split its line
    // in the file.
    QTest::newRow("LF") << "\n";
    QTest::newRow("CR LF") << "\r\n";
    QTest::newRow("CR") << "\r";
    QTest::newRow("line separator") << "\u2028";
    QTest::newRow("paragraph separator") << "\u2029";
}

void TestFilesAnalyze::lineBreaksInsideFieldsAreWrittenAsSpaces()
{
    QFETCH(QString, lineBreak);

    // The autosave copy (with its step block) and the saved file are written alike.
    test::TestPlatform env;
    StatementLists lists;
    lists.lvAStrength.add(QStringLiteral("S1"), "Strong" + lineBreak + "brand" + lineBreak, StrengthIcon);
    lists.lvAStrength.setSubItem(1, "[Ann" + lineBreak + "Lee]: ");
    lists.lvOpportunity.add("O1" + lineBreak, "East", OpportunityIcon);
    lists.lvOpportunity.add(QStringLiteral("O1-S1"), "Strong" + lineBreak + "brand", StrengthIcon);
    const QString path = env.scratch(QStringLiteral("breaks.aze"));
    // With the step flag, so the autosave layout is covered; the STEP line reads "AO".
    QVERIFY(saveAnalyzeData(path, true, lists, {QString(), QStringLiteral("GBS"), QStringLiteral("AO"), {}}));
    QCOMPARE(test::readFile(path),
             crlf({"<STEP>", "AO", "</STEP>", "<MODULE>", "GBS", "</MODULE>", "<STRENGTH>",
                   item("S1", "[Ann Lee]: ", "Strong brand"), "</STRENGTH>", "<WEAKNESS>", "</WEAKNESS>",
                   "<OPPORTUNITY>", "</OPPORTUNITY>", "<THREATS>", "</THREATS>", "<OPPORTUNITYMAPPING>",
                   item("O1 ", "", "East"), item("O1-S1", "", "Strong brand"), "</OPPORTUNITYMAPPING>",
                   "<THREATMAPPING>", "</THREATMAPPING>"}));

    Session read;
    loadAnalyzeData(path, false, read.lists, read.keys, read.controls);
    QCOMPARE(rows(read.lists.lvAStrength), QStringList{"S1|[Ann Lee]: |Strong brand|1|0|"});
    // Both mapping rows come back, so the key's break did not cut a line.
    QCOMPARE(read.lists.lvOpportunity.count(), 2);
}

void TestFilesAnalyze::separatorInsideATextIsKept()
{
    // A brainstorm file can carry the separator, and the merge brings it into the Analyze lists.
    test::TestPlatform env;
    // Holding the separator twice over, the text survives because only the first two separators on
    // a line divide fields.
    const QString typed = "see " + sep + " here";
    Session written;
    written.lists.lvAWeakness.add(QStringLiteral("W1"), typed, WeaknessIcon);
    written.lists.lvThreat.add(QStringLiteral("T1"), typed, ThreatIcon);
    written.lists.lvThreat.add(QStringLiteral("T1-W1"), typed, WeaknessIcon);
    const QString path = env.scratch(QStringLiteral("separator.aze"));
    QVERIFY(saveAnalyzeData(path, false, written.lists, {}));

    Session read;
    loadAnalyzeData(path, false, read.lists, read.keys, read.controls);
    QCOMPARE(rows(read.lists.lvAWeakness), QStringList{"W1||" + typed + "|2|0|"});
    QCOMPARE(rows(read.lists.lvThreat), (QStringList{"T1||" + typed + "|4|0|", "T1-W1||" + typed + "|2|2|#c80000"}));
}

void TestFilesAnalyze::statementsGoToTheirListAndCopies()
{
    Session session;
    // Strength and weakness rows are also copied into the Op and Th lists of the mapping pages.
    // lvOpportunity and lvThreat are filled only by mapping blocks, so here they stay empty.
    session.read({"<STRENGTH>", item("S1", "[A]: ", "s"), "</STRENGTH>", "<WEAKNESS>", item("W1", "", "w"),
                  "</WEAKNESS>", "<OPPORTUNITY>", item("O1", "", "o"), "</OPPORTUNITY>", "<THREATS>",
                  item("T1", "", "t"), "</THREATS>"});
    const QStringList strength{"S1|[A]: |s|1|0|"};
    QCOMPARE(rows(session.lists.lvAStrength), strength);
    QCOMPARE(rows(session.lists.lvStrengthOp), strength);
    QCOMPARE(rows(session.lists.lvStrengthTh), strength);
    const QStringList weakness{"W1||w|2|0|"};
    QCOMPARE(rows(session.lists.lvAWeakness), weakness);
    QCOMPARE(rows(session.lists.lvWeaknessOp), weakness);
    QCOMPARE(rows(session.lists.lvWeaknessTh), weakness);
    QCOMPARE(rows(session.lists.lvAOpportunity), QStringList{"O1||o|3|0|"});
    QCOMPARE(rows(session.lists.lvAThreat), QStringList{"T1||t|4|0|"});
    QCOMPARE(session.lists.lvOpportunity.count() + session.lists.lvThreat.count(), 0);
}

void TestFilesAnalyze::countersRiseToTheHighestStoredKey_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("strengthsBefore");
    QTest::addColumn<QList<int>>("after"); // the strength, weakness, opportunity and threat counters

    // Builds a tagged block in which each key is also its row's text.
    const auto block = [](const QString &tag, const QStringList &keys) {
        QStringList lines{u'<' + tag + u'>'};
        for (const QString &key : keys)
            lines << item(key, "", key);
        return lines << QStringLiteral("</") + tag + u'>';
    };
    const auto strengths = [&](const QStringList &keys) { return block(QStringLiteral("STRENGTH"), keys); };
    const auto opportunityMapping = [&](const QStringList &keys) {
        return block(QStringLiteral("OPPORTUNITYMAPPING"), keys);
    };
    const auto threatMapping = [&](const QStringList &keys) { return block(QStringLiteral("THREATMAPPING"), keys); };
    // The largest value an int can hold.
    const int largest = 2147483647;

    // The highest of 1, 7 and 3 wins, whatever the order.
    QTest::newRow("S1, S7, S3") << strengths({"S1", "S7", "S3"}) << 0 << QList<int>{7, 0, 0, 0};
    // A counter already above every stored key is never lowered.
    QTest::newRow("never lowered") << strengths({"S1", "S7", "S3"}) << 9 << QList<int>{9, 0, 0, 0};
    // Only the digits right after the letter count: "S12b4" gives 12 and "S007" gives 7.
    QTest::newRow("leading number only") << strengths({"S12b4", "S007"}) << 0 << QList<int>{12, 0, 0, 0};
    // A key counts only when a letter is followed at once by a digit, so "S", "", "Sx9" and " S5"
    // with its leading space raise nothing.
    QTest::newRow("no digits") << strengths({"S", "", "Sx9", " S5"}) << 0 << QList<int>{0, 0, 0, 0};
    // The block's counter, and that of the key's own letter, which its mapped rows would carry.
    QTest::newRow("block and letter") << strengths({"W40"}) << 0 << QList<int>{40, 40, 0, 0};
    // A number too large for an int is held at the largest value instead of overflowing.
    QTest::newRow("held at the largest value") << strengths({"S99999999999999999999"}) << 0
                                               << QList<int>{largest, 0, 0, 0};

    // A mapping list may hold keys that no statement has: parent rows of opportunities or threats
    // since gone, rows mapped from strengths or weaknesses since gone.
    QTest::newRow("parent rows without a statement")
        << opportunityMapping({"O4", "O9"}) + threatMapping({"T3"}) << 0 << QList<int>{0, 0, 9, 3};
    // Each part of a mapped key raises its own letter's counter: "O2-S500" gives O 2 and S 500,
    // and "T1-W12" gives T 1 and W 12.
    QTest::newRow("mapped rows, both keys") << opportunityMapping({"O2", "O2-S500"}) + threatMapping({"T1-W12"})
                                            << 0 << QList<int>{500, 12, 2, 1};
    // Three blank parent keys are numbered T1 to T3, which raises the threat counter to 3.
    QTest::newRow("numbered parent rows") << threatMapping({"", " ", ""}) << 0 << QList<int>{0, 0, 0, 3};
    // Every dash-separated part counts, though mappingRowsByKeyShape shows such a key is kept as a
    // parent row.
    QTest::newRow("parent key with two dashes") << opportunityMapping({"O5-S6-W7"}) << 0 << QList<int>{6, 7, 5, 0};
    // Unknown letters, the lowercase "x" included, raise nothing; "O1" still raises the
    // opportunity counter.
    QTest::newRow("other letters") << opportunityMapping({"X9", "O1-x5", "-"}) << 0 << QList<int>{0, 0, 1, 0};
    QTest::newRow("mapped key held at the largest value")
        << threatMapping({"T1-W99999999999999999999"}) << 0 << QList<int>{0, largest, 0, 1};
}

void TestFilesAnalyze::countersRiseToTheHighestStoredKey()
{
    QFETCH(QStringList, lines);
    QFETCH(int, strengthsBefore);
    QFETCH(QList<int>, after);

    Session session;
    session.keys.strengthKeyCounter = strengthsBefore;
    session.read(lines);
    KeyCounters &keys = session.keys;
    QCOMPARE((QList<int>{keys.strengthKeyCounter, keys.weaknessKeyCounter, keys.opportunityKeyCounter,
                         keys.threatKeyCounter}),
             after);
    // The next key of each quadrant is above every key read.
    const QStringList letters{"S", "W", "O", "T"};
    for (int quadrant = 0; quadrant < 4; ++quadrant)
        if (after[quadrant] < 2147483647)
            QCOMPARE(keys.getNextKey(letters[quadrant]), letters[quadrant] + QString::number(after[quadrant] + 1));
}

void TestFilesAnalyze::mappingRowsByKeyShape()
{
    Session session;
    session.read({"<OPPORTUNITYMAPPING>", item("O2", "[A]: ", "Export"), item("O2-S1", "[A]: ", "Brand"),
                  item("O2-W4", "", "Cash"), item("O2-X9", "", "Odd"), item("O2-S1-W1", "", "Two dashes"),
                  item("-", "", "Lone dash"), "</OPPORTUNITYMAPPING>"});
    // A one-dash key becomes an indented mapped row. An S after the dash reads as a strength,
    // while W, X or nothing at all reads as a weakness. A key with two dashes stays a parent row
    // with the block's opportunity icon.
    QCOMPARE(rows(session.lists.lvOpportunity),
             (QStringList{"O2|[A]: |Export|3|0|", "O2-S1|[A]: |Brand|1|2|#00783c", "O2-W4||Cash|2|2|#c80000",
                          "O2-X9||Odd|2|2|#c80000", "O2-S1-W1||Two dashes|3|0|", "-||Lone dash|2|2|#c80000"}));
}

void TestFilesAnalyze::emptyParentKeysAreNumberedPerBlockKind()
{
    Session session;
    // A blank parent key becomes the block letter plus its place among the parent rows of that
    // block kind read so far, across separate blocks. T7 is first, so the empty key becomes T2 and
    // the later blank one T3, while the opportunity block counts on its own, from 1.
    session.read({"<THREATMAPPING>", item("T7", "", "first"), item("T7-S1", "", "mapped"), item("", "", "second"),
                  "</THREATMAPPING>", "<OPPORTUNITYMAPPING>", item("  ", "", "opportunity"), "</OPPORTUNITYMAPPING>",
                  "<THREATMAPPING>", item(" ", "", "third"), "</THREATMAPPING>"});
    QCOMPARE(rows(session.lists.lvThreat),
             (QStringList{"T7||first|4|0|", "T7-S1||mapped|1|2|#00783c", "T2||second|4|0|", "T3||third|4|0|"}));
    QCOMPARE(rows(session.lists.lvOpportunity), QStringList{"O1||opportunity|3|0|"});
}

void TestFilesAnalyze::nameBlockAndStepBlock()
{
    // A NAME tag inside the STRENGTH block does not end it, so S1 is still read.
    const QStringList lines{"<STEP>", "AT", "ZZ", "</STEP>", "<NAME>", "Anna", "</NAME>", "<MODULE>", "gbs",
                            "</MODULE>", "<STRENGTH>", "<NAME>", item("S1", "", "kept"), "</STRENGTH>"};
    Session ignored;
    ignored.controls.name = QStringLiteral("unchanged");
    ignored.read(lines, false);
    QVERIFY(ignored.controls.pagesToShow.isEmpty());
    // The NAME block never changes the name, and the lowercase "gbs" leaves moduleCode empty.
    QCOMPARE(ignored.controls.name, QStringLiteral("unchanged"));
    QCOMPARE(ignored.controls.moduleCode, QString());
    QCOMPARE(rows(ignored.lists.lvAStrength), QStringList{"S1||kept|1|0|"});

    Session restored;
    restored.read(lines, true);
    // Of the two step lines, only "AT" ends up in pagesToShow.
    QCOMPARE(restored.controls.pagesToShow, QStringList{"AT"});

    // Tag and code lines read as the fields do: a lone CR is a space, trimmed off.
    Session crs;
    crs.read({"<STEP>\r", "\rAT", "</STEP>", "<MODULE>\r", "HRP\r", "\r</MODULE>", "\r<STRENGTH>",
              item("S1", "", "kept\r"), "</STRENGTH>\r", "<OPPORTUNITYMAPPING>\r", item("O1", "", "o"),
              "</OPPORTUNITYMAPPING>\r"},
             true);
    QCOMPARE(crs.controls.pagesToShow, QStringList{"AT"});
    QCOMPARE(crs.controls.moduleCode, QStringLiteral("HRP"));
    QCOMPARE(rows(crs.lists.lvAStrength), QStringList{"S1||kept|1|0|"});
    QCOMPARE(rows(crs.lists.lvOpportunity), QStringList{"O1||o|3|0|"});
}

void TestFilesAnalyze::duplicateKeyStopsTheReadKeepingEarlierRows()
{
    Session session;
    session.lists.lvStrengthTh.add(QStringLiteral("S2"), QStringLiteral("already there"), StrengthIcon);
    // S2 is already in lvStrengthTh, so the read throws AppError while adding S2 and never reaches
    // S3.
    QVERIFY_THROWS_EXCEPTION(AppError, session.read({"<STRENGTH>", item("S1", "", "one"), item("S2", "", "two"),
                                                     item("S3", "", "three"), "</STRENGTH>"}));
    // S1 and S2 reached lvAStrength and lvStrengthOp. lvStrengthTh holds its first S2 plus S1, and
    // the counter reflects S1 only, so it is raised after a row reaches all three lists.
    QCOMPARE(session.lists.lvAStrength.count(), 2);
    QCOMPARE(session.lists.lvStrengthOp.count(), 2);
    QCOMPARE(session.lists.lvStrengthTh.count(), 2);
    QCOMPARE(session.keys.strengthKeyCounter, 1);
}

void TestFilesAnalyze::missingFileChangesNothing()
{
    test::TestPlatform env;
    Session session;
    // A missing file, even with restoreStep true, throws nothing and leaves the lists and controls
    // as they were.
    loadAnalyzeData(env.scratch(QStringLiteral("missing.aze")), true, session.lists, session.keys, session.controls);
    QCOMPARE(session.lists.lvAStrength.count(), 0);
    QVERIFY(session.controls.pagesToShow.isEmpty());
}

QTEST_GUILESS_MAIN(TestFilesAnalyze)
#include "test_files_analyze.moc"
