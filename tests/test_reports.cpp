/*
 * Tests reading analysis files into report lists and writing the HTML correlation report from
 * them. Helper functions build file content from tagged blocks of item lines, each line joining
 * key, prefix and text with the separator, and end every line in CR LF; each test writes that
 * content into a scratch file of test::TestPlatform and reads it back with readReportLists. The
 * mapping-order tests feed the same lines to the program's own analysis reader and require both
 * readers to agree. The HTML tests compare the exact lines of htmlReportLines, including how
 * statement text is escaped, and check the file, the shell call and the messages that
 * writeHtmlReport produces.
 */
#include "app/app_error.h"
#include "app/mod_main.h"
#include "files/analyze_file.h"
#include "lists/statement_keys.h"
#include "lists/statement_lists.h"
#include "reports/html_report.h"
#include "reports/report_lists.h"
#include "support/test_platform.h"

#include <QDir>
#include <QTest>

using namespace quennel;

namespace {

// The separator every test line is built with and passed to readReportLists; some rows also put it
// inside a text on purpose.
const QString sep = QStringLiteral("<!-Vorx-!>");

// Fields go key, prefix, text; with the default empty prefix the line still holds two separators
// and so three fields.
QString item(const QString &key, const QString &text, const QString &prefix = {})
{
    return key + sep + prefix + sep + text;
}

QByteArray lines(const QStringList &content)
{
    // Every line, the last one included, ends in CR LF, and the content is encoded as UTF-8.
    return (content.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// Texts and keys come in the order entries() returns them.
QStringList texts(const ReportList &list)
{
    QStringList result;
    for (const ReportEntry &entry : list.entries())
        result.append(entry.text);
    return result;
}

QStringList keys(const ReportList &list)
{
    QStringList result;
    for (const ReportEntry &entry : list.entries())
        result.append(entry.key);
    return result;
}

// The seven header lines every HTML report starts with.
const QStringList htmlHeader = {
    QStringLiteral("<table width='85%' border='1' align='center' cellpadding='0' cellspacing='0'>"),
    QStringLiteral("<tr bgcolor='#003399'><td width='50%' height='30' bgcolor='#003399'>"),
    QStringLiteral("<strong><font color='#FFFFFF' face='Verdana, Arial, Helvetica, sans-serif'>"),
    QStringLiteral("Opportunity / Threat<br>&nbsp;&nbsp;&nbsp;&nbsp;+Strength / -Weakness</font></strong></td>"),
    QStringLiteral("<td width='10%' height='30'><strong><font color='#FFFFFF' face='Verdana, Arial, Helvetica, "
                   "sans-serif'>Priority</font></strong></td>"),
    QStringLiteral("<td width='40%' height='30'><strong><font color='#FFFFFF' face='Verdana, Arial, Helvetica, "
                   "sans-serif'>"),
    QStringLiteral("Actions to Address</font></strong></td></tr>"),
};

// Opens the inner table that holds the mapped rows under one parent row.
const QString nestedStart = QStringLiteral("<table width='90%' border='1' align='center' cellpadding='0' cellspacing='0'>");

// A parent row is opened by parentOpen and closed by parentClose; any nested table sits between
// the two, inside the same cell.
QString parentOpen(const QString &text) { return QStringLiteral("<tr><td><strong> ") + text + QStringLiteral("</strong>"); }
// The middle cell shows the parent row's running number, and the last cell is left blank.
QString parentClose(int priority)
{
    return QStringLiteral("</td><td align='center'>%1</td><td>&nbsp;</td></tr>").arg(priority);
}
// Rows marked + and - in the nested table.
QString strengthRow(const QString &text)
{
    return QStringLiteral("<tr><td width='10%' align='center'>+</td><td>") + text + QStringLiteral("</td></tr>");
}
QString weaknessRow(const QString &text)
{
    return QStringLiteral("<tr><td width='10%' align='center'>-</td><td>") + text + QStringLiteral("</td></tr>");
}

// An analysis of opportunities or threats only: the statement keys in their ranked order, and the mapping
// rows as "key|text".
QStringList rankedAnalysis(bool threats, const QStringList &statements, const QStringList &mapping)
{
    // Writes the ranked block first, each statement's text being "statement " plus its key, then
    // the mapping block whose rows the readers reorder.
    const QString block = threats ? QStringLiteral("THREATS") : QStringLiteral("OPPORTUNITY");
    const QString mappingBlock = threats ? QStringLiteral("THREATMAPPING") : QStringLiteral("OPPORTUNITYMAPPING");
    QStringList content{u'<' + block + u'>'};
    for (const QString &key : statements)
        content.append(item(key, QStringLiteral("statement ") + key));
    content << QStringLiteral("</") + block + u'>' << u'<' + mappingBlock + u'>';
    for (const QString &row : mapping)
        content.append(item(row.section(u'|', 0, 0), row.section(u'|', 1)));
    content << QStringLiteral("</") + mappingBlock + u'>';
    return content;
}

// The texts of the mapping list as the program reads the analysis, whether or not the read fails part-way.
QStringList readByTheProgram(bool threats, const QStringList &analysis)
{
    StatementLists lists;
    KeyCounters keyCounters;
    SessionControls controls;
    try {
        readAnalyzeLines(analysis, false, lists, keyCounters, controls);
    } catch (const AppError &) {
    }
    const StatementList &mapping = threats ? lists.lvThreat : lists.lvOpportunity;
    QStringList result;
    // StatementList positions run from 1 to count().
    for (int position = 1; position <= mapping.count(); ++position)
        result.append(mapping.text(position));
    return result;
}

} // namespace

class TestReports : public QObject {
    Q_OBJECT

private slots:
    // The app title is what the refused-report message must carry as its title.
    void initTestCase() { modMain::appTitle = QStringLiteral("Quennel"); }

    void readsTheSixListsOfAnAnalysis();
    void quadrantBlockStartsOverAndMappingBlockAppends();
    void readsTagLinesAsTheFieldsAre();
    void itemLinesSplitAtTheSeparator_data();
    void itemLinesSplitAtTheSeparator();
    void listsGrowByTenSlots();
    void readsWindows1252AndLineFeedFiles();
    void missingAnalysisCannotBeRead();
    void mappingKeysTellTheRowKind_data();
    void mappingKeysTellTheRowKind();
    void bothReadersPutTheMappingInTheRankedOrder_data();
    void bothReadersPutTheMappingInTheRankedOrder();
    void keyHeldTwiceInTheRanking();

    void htmlCorrelationRows_data();
    void htmlCorrelationRows();
    void htmlStatementTextsCannotInjectMarkup_data();
    void htmlStatementTextsCannotInjectMarkup();
    void htmlReportIsWrittenAndOpened();
    void htmlReportOfMissingAnalysisIsRefused();
    void htmlReportThatCannotBeWrittenFailsWithoutOpening();
};

void TestReports::readsTheSixListsOfAnAnalysis()
{
    test::TestPlatform env;
    const QString file = env.scratch(QStringLiteral("team.aze"));
    // S1's text must lose its prefix and surrounding spaces, the space-padded WEAKNESS tags must
    // still open and close their block, and S9, outside every block, must be ignored.
    test::writeFile(file, lines({
        QStringLiteral("<STEP>"), QStringLiteral("AT"), QStringLiteral("</STEP>"),
        QStringLiteral("<MODULE>"), QStringLiteral("GBS"), QStringLiteral("</MODULE>"),
        QStringLiteral("<STRENGTH>"), item("S1", "  Strong brand  ", "[Ann]: "), item("S3", "Loyal staff"),
        QStringLiteral("</STRENGTH>"),
        QStringLiteral("  <WEAKNESS>  "), item("W2", "Old plant", "[Bob]: "), QStringLiteral("</WEAKNESS>"),
        QStringLiteral("<OPPORTUNITY>"), item("O1", "New market"), QStringLiteral("</OPPORTUNITY>"),
        QStringLiteral("<THREATS>"), item("T1", "Rival prices"), QStringLiteral("</THREATS>"),
        QStringLiteral("<OPPORTUNITYMAPPING>"), item("O1", "New market"), item("O1-S1", "Strong brand"),
        QStringLiteral("</OPPORTUNITYMAPPING>"),
        QStringLiteral("<THREATMAPPING>"), item("T1", "Rival prices"), item("T1-W2", "Old plant"),
        QStringLiteral("</THREATMAPPING>"),
        item("S9", "outside any block"),
    }));

    const ReportLists lists = readReportLists(file, sep);
    QCOMPARE(keys(lists.strengths), QStringList({"S1", "S3"}));
    QCOMPARE(texts(lists.strengths), QStringList({"Strong brand", "Loyal staff"}));
    QCOMPARE(texts(lists.weaknesses), QStringList({"Old plant"}));
    QCOMPARE(texts(lists.opportunities), QStringList({"New market"}));
    QCOMPARE(texts(lists.threats), QStringList({"Rival prices"}));
    // Mapping blocks keep both parent rows and mapped rows.
    QCOMPARE(keys(lists.opportunityMapping), QStringList({"O1", "O1-S1"}));
    QCOMPARE(keys(lists.threatMapping), QStringList({"T1", "T1-W2"}));
}

void TestReports::quadrantBlockStartsOverAndMappingBlockAppends()
{
    test::TestPlatform env;
    const QString file = env.scratch(QStringLiteral("blocks.aze"));
    // A repeated quadrant tag restarts that list's count without clearing it, while a repeated
    // mapping tag appends.
    test::writeFile(file, lines({
        QStringLiteral("<STRENGTH>"), item("S1", "a"), item("S2", "b"), item("S3", "c"), QStringLiteral("</STRENGTH>"),
        QStringLiteral("<STRENGTH>"), item("S7", "x"), QStringLiteral("</STRENGTH>"),
        QStringLiteral("<WEAKNESS>"), item("W1", "w1"), item("W2", "w2"),
        // Dropped as a tag inside the open block, yet the strengths start over once more.
        QStringLiteral("<STRENGTH>"), item("W3", "w3"), QStringLiteral("</WEAKNESS>"),
        item("S8", "outside"),
        QStringLiteral("<STRENGTH>"), item("S9", "y"), QStringLiteral("</STRENGTH>"),
        QStringLiteral("<OPPORTUNITYMAPPING>"), item("O1", "first"), item("O1-S1", "a"),
        QStringLiteral("</OPPORTUNITYMAPPING>"),
        QStringLiteral("<OPPORTUNITYMAPPING>"), item("O2", "second"), QStringLiteral("</OPPORTUNITYMAPPING>"),
    }));

    const ReportLists lists = readReportLists(file, sep);
    // Each restart resets the fill count, so S7 and then S9 overwrite the first slot while b and c
    // stay stored behind it: entries() still returns all three, and fillCount() is 1.
    QCOMPARE(texts(lists.strengths), QStringList({"y", "b", "c"}));
    QCOMPARE(lists.strengths.fillCount(), 1);
    // The stray STRENGTH tag inside the open block does not end it, so W3 still goes to the W
    // list; S8 between blocks is dropped.
    QCOMPARE(texts(lists.weaknesses), QStringList({"w1", "w2", "w3"}));
    QCOMPARE(texts(lists.opportunityMapping), QStringList({"first", "a", "second"}));
    // The second mapping block continues after the first: three rows and fillCount 3.
    QCOMPARE(lists.opportunityMapping.fillCount(), 3);
}

void TestReports::itemLinesSplitAtTheSeparator_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("entry"); // key, text; empty when the line is skipped

    const QString s = QStringLiteral("STRENGTH");
    const QString m = QStringLiteral("OPPORTUNITYMAPPING");
    // Only the first two separators split the line: the key is kept exactly as written, the prefix
    // is dropped and the text is trimmed. A line with fewer than two separators, or a blank one,
    // is skipped.
    QTest::newRow("three fields") << s << item("S1", " Text ", "[A]: ") << QStringList({"S1", "Text"});
    QTest::newRow("key kept untrimmed") << s << item(" S1", "Text") << QStringList({" S1", "Text"});
    QTest::newRow("empty text") << s << item("S1", "") << QStringList({"S1", ""});
    QTest::newRow("separator inside text")
        << s << item("S1", "Cost <!-Vorx-!> value", "[A]: ") << QStringList({"S1", "Cost <!-Vorx-!> value"});
    QTest::newRow("two fields") << s << (QStringLiteral("S1") + sep + QStringLiteral("Text")) << QStringList();
    QTest::newRow("no separator") << s << QStringLiteral("S1 Text") << QStringList();
    QTest::newRow("blank line") << s << QString() << QStringList();
    // In mapping blocks every [+] and [-] is removed and the result trimmed, so "[+] Strong
    // [-]brand[+] " becomes "Strong brand"; quadrant blocks keep the signs.
    QTest::newRow("signs removed in mapping")
        << m << item("O1-S1", "[+] Strong [-]brand[+] ") << QStringList({"O1-S1", "Strong brand"});
    QTest::newRow("signs kept in quadrant") << s << item("S1", "[+] Strong") << QStringList({"S1", "[+] Strong"});
    QTest::newRow("separator inside mapping text")
        << m << item("O1-W1", "[-] a <!-Vorx-!> b") << QStringList({"O1-W1", "a <!-Vorx-!> b"});
    // As the analysis itself reads them: every line break inside a field is one space.
    QTest::newRow("line breaks inside text")
        << s << item("S1", QStringLiteral("x\ry\u2028z\u2029 "), "[A]: ") << QStringList({"S1", "x y z"});
    // The same holds after the signs are removed in a mapping block.
    QTest::newRow("line break inside mapping text")
        << m << item("O1-S1", QStringLiteral("[+] x\ry")) << QStringList({"O1-S1", "x y"});
}

void TestReports::itemLinesSplitAtTheSeparator()
{
    QFETCH(QString, section);
    QFETCH(QString, line);
    QFETCH(QStringList, entry);

    test::TestPlatform env;
    const QString file = env.scratch(QStringLiteral("line.aze"));
    // One block holding one line; what became of the line is read from that block's list.
    test::writeFile(file, lines({u'<' + section + u'>', line, QStringLiteral("</") + section + u'>'}));
    const ReportLists lists = readReportLists(file, sep);
    const ReportList &list = section == QLatin1String("STRENGTH") ? lists.strengths : lists.opportunityMapping;

    // An empty entry column means the line must leave nothing stored.
    if (entry.isEmpty()) {
        QVERIFY(list.entries().empty());
        return;
    }
    QCOMPARE(list.entries().size(), size_t(1));
    // The single entry must equal the expected key and text exactly.
    QCOMPARE(list.entries().front(), (ReportEntry{entry.at(0), entry.at(1)}));
}

void TestReports::listsGrowByTenSlots()
{
    ReportList list;
    // A new list has 11 slots. From the numbers below, the store that fills position 10 adds ten
    // slots, and so does the one that fills position 20: nine stores keep 11 slots, the tenth
    // gives 21, the twentieth gives 31.
    QCOMPARE(list.slotCount(), 11);
    for (int i = 1; i <= 9; ++i)
        list.store({QString::number(i), QStringLiteral("t")});
    QCOMPARE(list.slotCount(), 11);
    list.store({QStringLiteral("10"), QStringLiteral("t")});
    QCOMPARE(list.slotCount(), 21);
    for (int i = 11; i <= 20; ++i)
        list.store({QString::number(i), QStringLiteral("t")});
    QCOMPARE(list.slotCount(), 31);
    QCOMPARE(list.fillCount(), 20);
    // The newest entry comes last.
    QCOMPARE(list.entries().back().key, QStringLiteral("20"));
}

void TestReports::readsWindows1252AndLineFeedFiles()
{
    test::TestPlatform env;
    const QString file = env.scratch(QStringLiteral("old.aze"));
    // LF line ends and bytes that are not valid UTF-8: the text is read as Windows-1252, so the
    // bytes E9 and 80 come out as é and €, as the expected string shows.
    test::writeFile(file, "<STRENGTH>\nS1" + sep.toLatin1() + sep.toLatin1() + "Caf\xe9 \x80 5\n</STRENGTH>\n");
    QCOMPARE(texts(readReportLists(file, sep).strengths), QStringList({QStringLiteral("Caf\u00e9 \u20ac 5")}));

    // The same kind of text written as UTF-8 with CR LF reads back unchanged, so valid UTF-8 is
    // not taken for Windows-1252.
    test::writeFile(file, lines({QStringLiteral("<STRENGTH>"), item("S1", QStringLiteral("Caf\u00e9 \u20ac")),
                                 QStringLiteral("</STRENGTH>")}));
    QCOMPARE(texts(readReportLists(file, sep).strengths), QStringList({QStringLiteral("Caf\u00e9 \u20ac")}));
}

void TestReports::readsTagLinesAsTheFieldsAre()
{
    // Line ends converted twice, and a lone CR beside a tag: the tags still open and close their blocks.
    test::TestPlatform env;
    const QString file = env.scratch(QStringLiteral("converted.aze"));
    // Lines end in CR CR LF, a lone CR comes before the WEAKNESS tag and a CR and a space follow
    // its close; the tags must still work, Cash must come out without a trailing CR, and W2 after
    // the close must be left out.
    test::writeFile(file, "<STRENGTH>\r\r\nS1" + sep.toLatin1() + sep.toLatin1() + "Cash\r\r\n</STRENGTH>\r\r\n"
                          "\r<WEAKNESS>\r\nW1" + sep.toLatin1() + sep.toLatin1() + "Slow\r\n</WEAKNESS>\r \r\n"
                          "W2" + sep.toLatin1() + sep.toLatin1() + "outside\r\n");
    const ReportLists lists = readReportLists(file, sep);
    QCOMPARE(texts(lists.strengths), QStringList{"Cash"});
    QCOMPARE(texts(lists.weaknesses), QStringList{"Slow"});
}

void TestReports::missingAnalysisCannotBeRead()
{
    test::TestPlatform env;
    // A file that does not exist throws AppError rather than giving empty lists.
    QVERIFY_THROWS_EXCEPTION(AppError, readReportLists(env.scratch(QStringLiteral("none.aze")), sep));
}

void TestReports::mappingKeysTellTheRowKind_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");
    // From the rows, a key without a dash is a parent row, and one dash followed by an upper-case
    // S makes a strength row. Any other text after a single dash, even none or a lower-case s,
    // gives MappingRowKind::Weakness, and a second dash makes a parent row again.
    const int parent = int(MappingRowKind::Parent);
    const int strength = int(MappingRowKind::Strength);
    const int weakness = int(MappingRowKind::Weakness);
    QTest::newRow("O3") << "O3" << parent;
    QTest::newRow("empty key") << "" << parent;
    QTest::newRow("O3-S1") << "O3-S1" << strength;
    QTest::newRow("O3-W2") << "O3-W2" << weakness;
    QTest::newRow("O3-s1") << "O3-s1" << weakness;
    QTest::newRow("O3-X9") << "O3-X9" << weakness;
    QTest::newRow("O3-") << "O3-" << weakness;
    QTest::newRow("O3-S1-X") << "O3-S1-X" << parent;
}

void TestReports::mappingKeysTellTheRowKind()
{
    QFETCH(QString, key);
    QFETCH(int, kind);
    QCOMPARE(int(mappingRowKind(key)), kind);
}

void TestReports::bothReadersPutTheMappingInTheRankedOrder_data()
{
    QTest::addColumn<bool>("threats");
    QTest::addColumn<QStringList>("statements"); // keys, ranked; "X" stands for O or T
    QTest::addColumn<QStringList>("mapping");    // the rows of the mapping block, "key|text"
    QTest::addColumn<QStringList>("ordered");    // the texts of the mapping list once read
    // The rows set out the rule: each ranked key takes its parent row and the mapped rows right
    // after it, in ranked order; rows above the first parent row stay first; parent rows that no
    // ranked key reaches go last in file order; a ranked key without a parent row adds nothing; a
    // blank-keyed parent row that is first in its block is matched as X1; with no ranking, the
    // block order stays.
    const struct {
        const char *name;
        QStringList statements, mapping, ordered;
    } cases[] = {
        {"in step", {"X1", "X2"}, {"X1|a", "X1-S1|b", "X2|c"}, {"a", "b", "c"}},
        {"ranked in another order", {"X2", "X1"}, {"X1|a", "X1-S1|b", "X1-W1|c", "X2|d"}, {"d", "a", "b", "c"}},
        {"parent row of no statement goes last", {"X2", "X1"}, {"X9|a", "X9-S1|b", "X1|c", "X2|d"},
         {"d", "c", "a", "b"}},
        {"statement without a parent row", {"X3", "X2", "X1"}, {"X1|a", "X2|b"}, {"b", "a"}},
        {"rows above the first parent row stay first", {"X2", "X1"}, {"X1-S1|a", "X1|b", "X2|c"}, {"a", "c", "b"}},
        {"parent row without a key is known by its number", {"X2", "X1"}, {" |a", "X1-S1|b", "X2|c"},
         {"c", "a", "b"}},
        {"no statements", {}, {"X2|a", "X1|b"}, {"a", "b"}},
    };
    // Every case runs once for opportunities and once for threats, with X turned into O or T in
    // keys and mapping rows alike.
    for (bool threats : {false, true}) {
        const QString letter = threats ? QStringLiteral("T") : QStringLiteral("O");
        // keys is taken by value, so replaceInStrings changes a copy, and the cases stay intact
        // for the second pass.
        const auto keyed = [&](QStringList keys) { return keys.replaceInStrings(QStringLiteral("X"), letter); };
        for (const auto &c : cases)
            QTest::addRow("%s: %s", threats ? "threats" : "opportunities", c.name)
                << threats << keyed(c.statements) << keyed(c.mapping) << c.ordered;
    }
}

void TestReports::bothReadersPutTheMappingInTheRankedOrder()
{
    QFETCH(bool, threats);
    QFETCH(QStringList, statements);
    QFETCH(QStringList, mapping);
    QFETCH(QStringList, ordered);
    test::TestPlatform env;
    const QStringList analysis = rankedAnalysis(threats, statements, mapping);
    const QString file = env.scratch(QStringLiteral("ranked.aze"));
    test::writeFile(file, lines(analysis));

    const ReportLists report = readReportLists(file, sep);
    // The report reader and the program's reader must produce the same order from the same lines.
    QCOMPARE(texts(threats ? report.threatMapping : report.opportunityMapping), ordered);
    QCOMPARE(readByTheProgram(threats, analysis), ordered);
}

void TestReports::keyHeldTwiceInTheRanking()
{
    test::TestPlatform env;
    const QString file = env.scratch(QStringLiteral("twice.aze"));

    // The reports take every row: each time a key comes in the ranking it takes the next parent row of that
    // key; one that the ranking does not reach again goes last.
    test::writeFile(file,
                    lines(rankedAnalysis(false, {"O2", "O1", "O2"}, {"O1|a", "O2|b", "O2|c", "O2-S1|d", "O2|e"})));
    // O2 first takes b, O1 takes a, O2's second turn takes c and the d row under it, and e, never
    // reached, goes last.
    QCOMPARE(texts(readReportLists(file, sep).opportunityMapping), (QStringList{"b", "a", "c", "d", "e"}));

    // The program stops reading at a key its list holds already, and what it read follows the ranking.
    QCOMPARE(readByTheProgram(false, rankedAnalysis(false, {"O2", "O1"}, {"O1|a", "O1-S1|b", "O2|c", "O2|d", "O3|e"})),
             (QStringList{"c", "a", "b"}));
}

void TestReports::htmlCorrelationRows_data()
{
    QTest::addColumn<QStringList>("opportunityMapping");
    QTest::addColumn<QStringList>("threatMapping");
    QTest::addColumn<QStringList>("rows"); // the lines between the header and the final "</table>"

    // With no rows, only the header and the closing tag remain.
    QTest::newRow("no mapping rows") << QStringList() << QStringList() << QStringList();

    // A parent row with no mapped rows after it gets no nested table; rows are numbered from 1 in
    // file order.
    QTest::newRow("opportunity without mapped rows")
        << QStringList({item("O1", "Alone"), item("O2", "Next")}) << QStringList()
        << QStringList({parentOpen("Alone"), parentClose(1), parentOpen("Next"), parentClose(2)});

    QTest::newRow("threats only, numbered from 1")
        << QStringList() << QStringList({item("T1", "Rivals"), item("T1-W1", "Old plant")})
        << QStringList({parentOpen("Rivals"), nestedStart, weaknessRow("Old plant"), "</table>", parentClose(1)});

    QTest::newRow("nested table of three")
        << QStringList({item("O1", "Market"), item("O1-S1", "[+] Brand"), item("O1-S2", "Staff"),
                        item("O1-W1", "[-] Plant")})
        << QStringList()
        << QStringList({parentOpen("Market"), nestedStart, strengthRow("Brand"), strengthRow("Staff"),
                        weaknessRow("Plant"), "</table>", parentClose(1)});

    // Threat rows continue the numbering after the opportunities, 3 and 4 here; T2-s1 is drawn
    // with the minus sign, as its key kind says.
    QTest::newRow("numbering continues into threats")
        << QStringList({item("O1", "Market"), item("O1-S1", "Brand"), item("O2", "Online")})
        << QStringList({item("T1", "Rivals"), item("T2", "Costs"), item("T2-s1", "lower-case s")})
        << QStringList({parentOpen("Market"), nestedStart, strengthRow("Brand"), "</table>", parentClose(1),
                        parentOpen("Online"), parentClose(2), parentOpen("Rivals"), parentClose(3),
                        parentOpen("Costs"), nestedStart, weaknessRow("lower-case s"), "</table>",
                        parentClose(4)});

    // O3-S1-X counts as a parent row, so its text opens the row that O3-W2 nests under.
    QTest::newRow("keys with two dashes are parent rows")
        << QStringList({item("O3-S1-X", "Odd key"), item("O3-W2", "Weak")}) << QStringList()
        << QStringList({parentOpen("Odd key"), nestedStart, weaknessRow("Weak"), "</table>", parentClose(1)});

    // Mapped rows before any parent row still get a nested table, written with no parent row
    // around it.
    QTest::newRow("mapped rows before any parent row")
        << QStringList({item("O1-S1", "Stray"), item("O1", "Market")}) << QStringList()
        << QStringList({nestedStart, strengthRow("Stray"), "</table>", parentOpen("Market"), parentClose(1)});
}

void TestReports::htmlCorrelationRows()
{
    QFETCH(QStringList, opportunityMapping);
    QFETCH(QStringList, threatMapping);
    QFETCH(QStringList, rows);

    test::TestPlatform env;
    const QString file = env.scratch(QStringLiteral("map.aze"));
    // Both mapping blocks are written, opportunities first, and read back from the file.
    test::writeFile(file, lines(QStringList{"<OPPORTUNITYMAPPING>"} + opportunityMapping
                                + QStringList{"</OPPORTUNITYMAPPING>", "<THREATMAPPING>"} + threatMapping
                                + QStringList{"</THREATMAPPING>"}));

    // The exact list of lines: header, rows, closing tag.
    QCOMPARE(htmlReportLines(readReportLists(file, sep)), htmlHeader + rows + QStringList{"</table>"});
}

void TestReports::htmlStatementTextsCannotInjectMarkup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    // The characters &, <, >, ' and " become entities, so statement text cannot close the table
    // cells or open tags of its own.
    QTest::newRow("script") << "<script>alert('x')</script>" << "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;";
    QTest::newRow("closing markup") << "</td></tr></table><img src=x onerror=\"y\">"
                                    << "&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;img src=x onerror=&quot;y&quot;&gt;";
    // An existing entity is escaped again, so its & shows as typed.
    QTest::newRow("entity") << "R&D &amp; more" << "R&amp;D &amp;amp; more";
    // Characters outside ASCII become decimal references to their code points, with one reference
    // for the emoji although it takes two UTF-16 units.
    QTest::newRow("outside ASCII") << QStringLiteral("Caf\u00e9 \u20ac \U0001F600")
                                   << "Caf&#233; &#8364; &#128512;";
    QTest::newRow("plain") << "Strong brand" << "Strong brand";
}

void TestReports::htmlStatementTextsCannotInjectMarkup()
{
    QFETCH(QString, text);
    QFETCH(QString, written);

    ReportLists lists;
    // The lists are filled directly with store() and no file; the text appears once as a parent
    // row and once, under Rivals, as a strength row, so both kinds of cell are checked.
    lists.opportunityMapping.store({QStringLiteral("O1"), text});
    lists.threatMapping.store({QStringLiteral("T1"), QStringLiteral("Rivals")});
    lists.threatMapping.store({QStringLiteral("T1-S1"), text});
    const QStringList html = htmlReportLines(lists);
    // contains() matches whole lines, so the escaped text must fill the cell exactly.
    QVERIFY(html.contains(parentOpen(written)));
    QVERIFY(html.contains(strengthRow(written)));
}

void TestReports::htmlReportIsWrittenAndOpened()
{
    test::TestPlatform env;
    // The System folder must exist for the report to be written.
    QVERIFY(QDir().mkpath(modMain::systemFolder()));
    const QString file = env.scratch(QStringLiteral("team.aze"));
    test::writeFile(file, lines({"<OPPORTUNITYMAPPING>", item("O1", "Caf\u00e9 <b>"), "</OPPORTUNITYMAPPING>"}));
    // A longer file is already in place; the exact byte comparison below shows it is replaced, not
    // partly overwritten.
    test::writeFile(htmlReportPath(), "an earlier, longer report that must go away entirely");

    QVERIFY(writeHtmlReport(file, sep));

    const QByteArray report = test::readFile(htmlReportPath());
    const QStringList expected = htmlHeader + QStringList{parentOpen("Caf&#233; &lt;b&gt;"), parentClose(1), "</table>"};
    // Every non-ASCII character is escaped, so the file compares as Latin-1 bytes with CR LF line
    // ends.
    QCOMPARE(report, (expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    // The report lives in the program folder's System subfolder, in native separators.
    QCOMPARE(htmlReportPath(), QDir::toNativeSeparators(env.programFolder() + QStringLiteral("/System/report.htm")));
    // The written report is handed to the shell once, and no message is shown.
    QCOMPARE(env.shell.opened, QStringList{htmlReportPath()});
    QVERIFY(env.messages.shown.empty());
}

void TestReports::htmlReportOfMissingAnalysisIsRefused()
{
    test::TestPlatform env;
    QVERIFY(QDir().mkpath(modMain::systemFolder()));
    // A missing analysis makes the call return false rather than throw.
    QVERIFY(!writeHtmlReport(env.scratch(QStringLiteral("gone.aze")), sep));

    // Exactly one message is shown, with the expected text, style and app title, and neither a
    // report file nor a shell call follows.
    QCOMPARE(env.messages.shown.size(), size_t(1));
    QCOMPARE(env.messages.shown.front().text, QStringLiteral("File does not exists."));
    QCOMPARE(env.messages.shown.front().style, 0x10);
    QCOMPARE(env.messages.shown.front().title, QStringLiteral("Quennel"));
    QVERIFY(!QFile::exists(htmlReportPath()));
    QVERIFY(env.shell.opened.isEmpty());
}

void TestReports::htmlReportThatCannotBeWrittenFailsWithoutOpening()
{
    test::TestPlatform env;
    // No System folder: the report file cannot be created.
    const QString file = env.scratch(QStringLiteral("team.aze"));
    // The analysis itself is readable; only the report's folder is absent.
    test::writeFile(file, lines({"<OPPORTUNITYMAPPING>", item("O1", "Market"), "</OPPORTUNITYMAPPING>"}));
    QVERIFY(!writeHtmlReport(file, sep));
    QVERIFY(env.shell.opened.isEmpty());
    // The message quotes the report path and gives the system's reason on a second line; no shell
    // call is made.
    QCOMPARE(env.messages.texts(),
             QStringList{"Could not save \"" + htmlReportPath() + "\".\nNo such file or directory."});
    QCOMPARE(env.messages.shown[0].style, 0x10);
}

// No widgets are used here, so QTEST_GUILESS_MAIN runs the tests with only a core application.
QTEST_GUILESS_MAIN(TestReports)
#include "test_reports.moc"
