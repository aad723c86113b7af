/*
 * Tests for saving and loading brainstorm files. saveBrainstormData writes an optional STEP block,
 * then NAME, MODULE and the four quadrant blocks as CR LF lines. loadBrainstormData and
 * readBrainstormLines parse such lines back into StatementLists, KeyCounters and SessionControls.
 * The target code passed to the reader selects which lists receive the rows. Several tests save a
 * file and then load it again, so that writer and reader are checked against each other. Other
 * tests feed raw lines to check the tag state machine, the contributor prefixes, key numbering,
 * text encodings and line-break handling.
 */
#include "app/app_error.h"
#include "files/brainstorm_file.h"
#include "lists/statement_keys.h"
#include "lists/statement_lists.h"
#include "support/list_contents.h"
#include "support/test_platform.h"

#include <QTest>

using namespace quennel;
using quennel::test::keysOf;
using quennel::test::subItemsOf;
using quennel::test::textsOf;

namespace {

// Builds the exact bytes a save should produce: every line ends in CR LF, the last one included,
// and the text is encoded as UTF-8. For example, {"a", "b"} becomes "a\r\nb\r\n".
QByteArray crlf(const QStringList &lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}




// One read of a brainstorm file's lines into fresh lists.
struct Session {
    // Lists are filled by the reader; a test can seed them first to check that new rows are
    // appended after existing ones.
    StatementLists lists;
    // Per-quadrant counters from which the reader numbers new keys; reusing one Session across
    // reads keeps the numbering going.
    KeyCounters keys;
    // Receives the name, module code and pages read from the file; values set before a read show
    // what a block leaves untouched.
    SessionControls controls;

    // Defaults to the "BS" target without restoring the step block, which is the plain single-file
    // load most tests need.
    void read(const QStringList &lines, const QString &target = QStringLiteral("BS"), bool restoreStep = false)
    {
        readBrainstormLines(lines, target, restoreStep, lists, keys, controls);
    }
};

} // namespace

class TestFilesBrainstorm : public QObject {
    Q_OBJECT

private slots:
    void writesTheLayoutLineByLine();
    void lessThanRoundTripsInEveryQuadrant_data();
    void lessThanRoundTripsInEveryQuadrant();
    void nameKeepsItsSpacesAndPrefixIsTrimmed();
    void byteOrderMarkBeforeWindows1252KeepsTheFirstBlock();
    void damagedUtf16ReadsTheSameAfterASave();
    void lineBreaksInsideFieldsAreWrittenAsSpaces_data();
    void lineBreaksInsideFieldsAreWrittenAsSpaces();
    void sectionMachine_data();
    void sectionMachine();
    void mergeMarksStatementsWithTheirContributor();
    void mergedKeysContinueFromFileToFile();
    void moduleCodes_data();
    void moduleCodes();
    void stepBlockShowsPagesOnlyWhenRestoring();
    void nameEndsAtATagLineWithALoneCr();
    void missingFileChangesNothing();
    void keyOverflowStopsTheReadKeepingEarlierRows();
};

// With the step flag on, the STEP block comes first. The name keeps its spaces while statements
// are trimmed, '<' is written as &lt;, and quadrants with no rows still get their opening and
// closing tags.
void TestFilesBrainstorm::writesTheLayoutLineByLine()
{
    test::TestPlatform env;
    StatementLists lists;
    lists.lvBStrength.add(QStringLiteral("S1"), QStringLiteral("  Loyal customers  "), StrengthIcon);
    lists.lvBStrength.add(QStringLiteral("S2"), QStringLiteral("Price < rivals"), StrengthIcon);
    lists.lvBThreat.add(QStringLiteral("T1"), QStringLiteral("New entrant"), ThreatIcon);
    const SessionControls controls{QStringLiteral(" Anna "), QStringLiteral("MP"), QStringLiteral("OP"), {}};

    const QString path = env.scratch(QStringLiteral("session.bsm"));
    QVERIFY(saveBrainstormData(path, true, lists, controls));
    QCOMPARE(test::readFile(path),
             crlf({"<STEP>", "OP", "</STEP>", "<NAME>", " Anna ", "</NAME>", "<MODULE>", "MP", "</MODULE>",
                   "<STRENGTH>", "Loyal customers", "Price &lt; rivals", "</STRENGTH>", "<WEAKNESS>", "</WEAKNESS>",
                   "<OPPORTUNITY>", "</OPPORTUNITY>", "<THREATS>", "New entrant", "</THREATS>"}));

    // Without the step flag and with default controls, the file starts at NAME, and an empty name
    // or module code is written as an empty line.
    QVERIFY(saveBrainstormData(path, false, lists, {}));
    QVERIFY(test::readFile(path).startsWith(crlf({"<NAME>", "", "</NAME>", "<MODULE>", "", "</MODULE>"})));
}

// Only '<' is escaped on write; '&' is written as it is. So a user-typed "&lt;" cannot be told
// apart from an escape and reads back as "<". Surrounding spaces are trimmed, and an empty
// statement stays one empty row.
void TestFilesBrainstorm::lessThanRoundTripsInEveryQuadrant_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("less-than") << "a < b <<c" << "a < b <<c";
    QTest::newRow("tag-like text") << "<STRENGTH>" << "<STRENGTH>";
    QTest::newRow("escape typed by the user") << "x &lt; y" << "x < y";
    QTest::newRow("ampersand") << "R&D & more" << "R&D & more";
    QTest::newRow("surrounding spaces") << "  spaced out  " << "spaced out";
    QTest::newRow("empty") << "" << "";
}

// Each row is written with an empty key and NoIcon. The expectations show that the reader assigns
// its own key (W1 for the first weakness) and the quadrant's icon, checked here at row 1 of the
// threats.
void TestFilesBrainstorm::lessThanRoundTripsInEveryQuadrant()
{
    QFETCH(QString, typed);
    QFETCH(QString, readBack);

    test::TestPlatform env;
    StatementLists written;
    for (StatementList *list : {&written.lvBStrength, &written.lvBWeakness, &written.lvBOpportunity, &written.lvBThreat})
        list->add(QString(), typed, NoIcon);
    const QString path = env.scratch(QStringLiteral("round.bsm"));
    QVERIFY(saveBrainstormData(path, false, written, {}));

    Session read;
    loadBrainstormData(path, QStringLiteral("BS"), false, read.lists, read.keys, read.controls);
    QCOMPARE(textsOf(read.lists.lvBStrength), QStringList{readBack});
    QCOMPARE(textsOf(read.lists.lvBWeakness), QStringList{readBack});
    QCOMPARE(textsOf(read.lists.lvBOpportunity), QStringList{readBack});
    QCOMPARE(textsOf(read.lists.lvBThreat), QStringList{readBack});
    QCOMPARE(read.lists.lvBThreat.icon(1), int(ThreatIcon));
    QCOMPARE(keysOf(read.lists.lvBWeakness), QStringList{"W1"});
}

// The name field keeps its spaces verbatim, but the sub-item prefix uses the trimmed name. The
// contributorPrefix call shows that only spaces are trimmed: the leading tab stays and the
// trailing space goes.
void TestFilesBrainstorm::nameKeepsItsSpacesAndPrefixIsTrimmed()
{
    Session session;
    session.read({"<NAME>", "  Member A  ", "</NAME>", "<STRENGTH>", "Strong brand", "</STRENGTH>"},
                 QStringLiteral("AZ"));
    QCOMPARE(session.controls.name, QStringLiteral("  Member A  "));
    QCOMPARE(subItemsOf(session.lists.lvAStrength), QStringList{"[Member A]: "});
    QCOMPARE(contributorPrefix(u"\tTab "), QStringLiteral("[\tTab]: "));

    // A lone CR inside a line, as another program may write it, is read as the space a save would write.
    Session crs;
    // "Ann\rLee\r" becomes "Ann Lee " with its trailing space kept, because names are not trimmed.
    // The statement "Strong\rbrand\r" is trimmed to "Strong brand".
    crs.read({"<NAME>", "Ann\rLee\r", "</NAME>", "<STRENGTH>", "Strong\rbrand\r", "</STRENGTH>"}, QStringLiteral("AZ"));
    QCOMPARE(crs.controls.name, QStringLiteral("Ann Lee "));
    QCOMPARE(subItemsOf(crs.lists.lvAStrength), QStringList{"[Ann Lee]: "});
    QCOMPARE(textsOf(crs.lists.lvAStrength), QStringList{"Strong brand"});
}

// The fixture holds a byte order mark followed by Windows-1252 bytes. The first block, the name,
// must still be read, and the accented letters, the typographic quote, the dash and the euro sign
// must decode as Windows-1252.
void TestFilesBrainstorm::byteOrderMarkBeforeWindows1252KeepsTheFirstBlock()
{
    const QString path = QFINDTESTDATA("fixtures/byte_order_mark/windows-1252.bsm");
    QVERIFY(!path.isEmpty());
    Session read;
    loadBrainstormData(path, QStringLiteral("BS"), false, read.lists, read.keys, read.controls);
    QCOMPARE(read.controls.name, QString::fromUtf8("José Müller"));
    QCOMPARE(read.controls.moduleCode, QStringLiteral("MP"));
    QCOMPARE(textsOf(read.lists.lvBStrength), QStringList{QString::fromUtf8("Café chain in Köln")});
    QCOMPARE(textsOf(read.lists.lvBThreat), QStringList{QString::fromUtf8("Rivals’ prices – 5 €")});
}

// A cut or damaged "Unicode" file: surrogates without their partner, in the name and in a statement.
void TestFilesBrainstorm::damagedUtf16ReadsTheSameAfterASave()
{
    // Little-endian UTF-16 built by hand. The name ends in an unpaired low surrogate and the
    // statement in an unpaired high surrogate.
    const QString text = QStringLiteral("<NAME>\r\nAnn \xDE00\r\n</NAME>\r\n<STRENGTH>\r\nBrand \xD83D\r\n</STRENGTH>\r\n");
    QByteArray bytes("\xFF\xFE");
    // Low byte then high byte for each code unit, matching the FF FE mark placed in front.
    for (const QChar unit : text)
        bytes.append(char(unit.unicode() & 0xFF)).append(char(unit.unicode() >> 8));
    test::TestPlatform env;
    const QString damaged = env.scratch(QStringLiteral("damaged.bsm"));
    test::writeFile(damaged, bytes);

    Session first;
    loadBrainstormData(damaged, QStringLiteral("BS"), false, first.lists, first.keys, first.controls);
    // Each unpaired surrogate is read as U+FFFD. Saving and reloading must then give the same
    // text, so the replacement character survives a round trip.
    QCOMPARE(first.controls.name, QStringLiteral("Ann \uFFFD"));
    QCOMPARE(textsOf(first.lists.lvBStrength), QStringList{QStringLiteral("Brand \uFFFD")});

    const QString saved = env.scratch(QStringLiteral("saved.bsm"));
    QVERIFY(saveBrainstormData(saved, false, first.lists, first.controls));
    Session second;
    loadBrainstormData(saved, QStringLiteral("BS"), false, second.lists, second.keys, second.controls);
    QCOMPARE(second.controls.name, first.controls.name);
    QCOMPARE(textsOf(second.lists.lvBStrength), textsOf(first.lists.lvBStrength));
}

// Each break form (LF, CR LF, lone CR, U+2028, U+2029) becomes one space, and two breaks become
// two spaces. A trailing break leaves a trailing space in the name, which is kept, but not in a
// statement, which is trimmed.
void TestFilesBrainstorm::lineBreaksInsideFieldsAreWrittenAsSpaces_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("statement");

    QTest::newRow("LF") << "Ann\nLee" << "Ann Lee" << "Ann Lee";
    QTest::newRow("CR LF") << "Ann\r\nLee" << "Ann Lee" << "Ann Lee";
    QTest::newRow("CR") << "Ann\rLee" << "Ann Lee" << "Ann Lee";
    QTest::newRow("line separator") << "Ann\u2028Lee" << "Ann Lee" << "Ann Lee";
    QTest::newRow("paragraph separator") << "Ann\u2029Lee" << "Ann Lee" << "Ann Lee";
    QTest::newRow("two breaks") << "Ann\n\nLee" << "Ann  Lee" << "Ann  Lee";
    QTest::newRow("break at the end") << "Ann\r\n" << "Ann " << "Ann";
}

void TestFilesBrainstorm::lineBreaksInsideFieldsAreWrittenAsSpaces()
{
    QFETCH(QString, held);
    QFETCH(QString, name);
    QFETCH(QString, statement);

    // The autosave copy (with its step block) and the saved file are written alike.
    test::TestPlatform env;
    StatementLists lists;
    for (StatementList *list : {&lists.lvBStrength, &lists.lvBWeakness, &lists.lvBOpportunity, &lists.lvBThreat})
        list->add(QString(), held, NoIcon);
    const QString path = env.scratch(QStringLiteral("breaks.bsm"));
    // The same path is written twice, with and without the step flag. Both files must have the
    // same body, with the STEP block only prepended in the first.
    for (const bool withStep : {true, false}) {
        QVERIFY(saveBrainstormData(path, withStep, lists, {held, QStringLiteral("GBS"), QStringLiteral("ST"), {}}));
        const QStringList body{"<NAME>", name, "</NAME>", "<MODULE>", "GBS", "</MODULE>",
                               "<STRENGTH>", statement, "</STRENGTH>", "<WEAKNESS>", statement, "</WEAKNESS>",
                               "<OPPORTUNITY>", statement, "</OPPORTUNITY>", "<THREATS>", statement, "</THREATS>"};
        QCOMPARE(test::readFile(path), crlf(withStep ? QStringList{"<STEP>", "ST", "</STEP>"} + body : body));

        Session read;
        loadBrainstormData(path, QStringLiteral("BS"), false, read.lists, read.keys, read.controls);
        QCOMPARE(read.controls.name, name);
        QCOMPARE(textsOf(read.lists.lvBThreat), QStringList{statement});
    }
}

void TestFilesBrainstorm::sectionMachine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("strengths");
    QTest::addColumn<QStringList>("weaknesses");

    // Tags are trimmed of spaces before comparison; here the closing tag has trailing spaces and
    // still ends the block.
    QTest::newRow("tags compared after trimming")
        << QStringList{"  <STRENGTH>  ", "a", "</STRENGTH>   "} << QStringList{"a"} << QStringList{};
    // Tag names are compared case-sensitively, so miscased tags become statements inside the open
    // block.
    QTest::newRow("tags are case-sensitive")
        << QStringList{"<STRENGTH>", "<weakness>", "</Strength>", "</STRENGTH>"}
        << QStringList{"<weakness>", "</Strength>"} << QStringList{};
    // Inside an open block, any opening tag (the same one or another) is dropped rather than
    // switching blocks, so "b" still lands in strengths until </STRENGTH>.
    QTest::newRow("nested opening tag dropped")
        << QStringList{"<STRENGTH>", "a", "<STRENGTH>", "<WEAKNESS>", "b", "</STRENGTH>"}
        << QStringList{"a", "b"} << QStringList{};
    // Any closing tag ends the open block, even one for another block. Lines after it are ignored
    // until the next opening tag, including the now unmatched </STRENGTH>.
    QTest::newRow("closing tag of another block ends the block")
        << QStringList{"<STRENGTH>", "a", "</NAME>", "ignored", "</STRENGTH>", "<WEAKNESS>", "w", "</WEAKNESS>"}
        << QStringList{"a"} << QStringList{"w"};
    QTest::newRow("lines outside blocks ignored")
        << QStringList{"stray", "<WEAKNESS>", "w", "</WEAKNESS>", "stray"} << QStringList{} << QStringList{"w"};
    // Blank and spaces-only lines inside a block each give one empty statement, because "   "
    // trims to "".
    QTest::newRow("empty line is an empty statement")
        << QStringList{"<STRENGTH>", "", "   ", "a", "</STRENGTH>"} << QStringList{"", "", "a"} << QStringList{};
    QTest::newRow("unclosed block runs to the end")
        << QStringList{"<WEAKNESS>", "w1", "w2"} << QStringList{} << QStringList{"w1", "w2"};
    // A lone CR or U+2028 next to a tag turns into a space that trimming removes, so the tag is
    // still recognised; "stray" lies outside any block.
    QTest::newRow("lone CR or line separator beside a tag is a space, as in a field")
        << QStringList{"<STRENGTH>\r", "a", "\r</STRENGTH>", "stray", "\u2028<WEAKNESS>", "w", "</WEAKNESS>\r"}
        << QStringList{"a"} << QStringList{"w"};
    // A tab is not trimmed, so "<STRENGTH>\t" is not a tag and "a" lies outside any block.
    QTest::newRow("tab is not trimmed")
        << QStringList{"<STRENGTH>\t", "a"} << QStringList{} << QStringList{};
}

void TestFilesBrainstorm::sectionMachine()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, strengths);
    QFETCH(QStringList, weaknesses);

    Session session;
    session.read(lines);
    QCOMPARE(textsOf(session.lists.lvBStrength), strengths);
    QCOMPARE(textsOf(session.lists.lvBWeakness), weaknesses);
}

// The counter is seeded at 1 to match the existing S1 row, so the next strength key is S2.
// "before" is read before the NAME block and so gets an empty prefix, while rows after it get
// "[Bob]: " and their quadrant's icon.
void TestFilesBrainstorm::mergeMarksStatementsWithTheirContributor()
{
    Session session;
    session.lists.lvAStrength.add(QStringLiteral("S1"), QStringLiteral("typed earlier"), StrengthIcon);
    session.keys.strengthKeyCounter = 1;
    // The prefix applies from the NAME block on: statements before it have none.
    session.read({"<STRENGTH>", "before", "</STRENGTH>", "<NAME>", "Bob", "</NAME>", "<OPPORTUNITY>", "after",
                  "</OPPORTUNITY>", "<THREATS>", "risk", "</THREATS>"},
                 QStringLiteral("AZ"));

    QCOMPARE(keysOf(session.lists.lvAStrength), (QStringList{"S1", "S2"}));
    QCOMPARE(subItemsOf(session.lists.lvAStrength), (QStringList{"", ""}));
    QCOMPARE(subItemsOf(session.lists.lvAOpportunity), QStringList{"[Bob]: "});
    QCOMPARE(session.lists.lvAOpportunity.icon(1), int(OpportunityIcon));
    QCOMPARE(subItemsOf(session.lists.lvAThreat), QStringList{"[Bob]: "});
    QCOMPARE(session.controls.name, QStringLiteral("Bob"));
    // Only the consolidation lists receive rows.
    QCOMPARE(session.lists.lvBStrength.count(), 0);
    QCOMPARE(session.lists.lvStrengthOp.count(), 0);
    QCOMPARE(session.lists.lvOpportunity.count(), 0);
}

// One Session is reused, so the strength counter continues from S2 to S3 across files. The prefix
// resets at the start of Bob's file, which is why b1 has none. The second read passes "bs", and
// its rows still land in the A lists.
void TestFilesBrainstorm::mergedKeysContinueFromFileToFile()
{
    Session session;
    const QStringList anna{"<NAME>", "Anna", "</NAME>", "<STRENGTH>", "a1", "a2", "</STRENGTH>"};
    const QStringList bob{"<STRENGTH>", "b1", "</STRENGTH>", "<NAME>", "Bob", "</NAME>", "<STRENGTH>", "b2", "</STRENGTH>"};
    session.read(anna, QStringLiteral("AZ"));
    // Each file starts without a prefix, whoever was read before.
    session.read(bob, QStringLiteral("bs"));
    QCOMPARE(keysOf(session.lists.lvAStrength), (QStringList{"S1", "S2", "S3", "S4"}));
    QCOMPARE(subItemsOf(session.lists.lvAStrength), (QStringList{"[Anna]: ", "[Anna]: ", "", "[Bob]: "}));
    QCOMPARE(session.controls.name, QStringLiteral("Bob"));
}

// The five listed codes are accepted, and surrounding spaces are trimmed. A lower-case, empty or
// unknown code leaves the previous value (HRP) in place.
void TestFilesBrainstorm::moduleCodes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("module");

    for (const char *code : {"GBS", "HRP", "MP", "PSD", "SBD"})
        QTest::newRow(code) << QString::fromLatin1(code) << QString::fromLatin1(code);
    QTest::newRow("surrounding spaces") << "  PSD " << "PSD";
    QTest::newRow("lower case selects nothing") << "mp" << "HRP";
    QTest::newRow("empty line selects nothing") << "" << "HRP";
    QTest::newRow("unknown code") << "XYZ" << "HRP";
}

void TestFilesBrainstorm::moduleCodes()
{
    QFETCH(QString, line);
    QFETCH(QString, module);

    Session session;
    session.controls.moduleCode = QStringLiteral("HRP");
    session.read({"<MODULE>", line, "</MODULE>"});
    QCOMPARE(session.controls.moduleCode, module);
}

// The step block fills pagesToShow only when restoreStep is true. Of its four lines, only OP and
// TH are kept.
void TestFilesBrainstorm::stepBlockShowsPagesOnlyWhenRestoring()
{
    const QStringList lines{"<STEP>", "OP", "AO", "st", "TH", "</STEP>"};
    Session ignored;
    ignored.read(lines, QStringLiteral("BS"), false);
    QVERIFY(ignored.controls.pagesToShow.isEmpty());

    Session restored;
    restored.read(lines, QStringLiteral("BS"), true);
    QCOMPARE(restored.controls.pagesToShow, (QStringList{"OP", "TH"}));
}

// A lone CR on a tag line becomes a space that trimming removes, so "</NAME>\r" still ends the
// name, and "\rMP" reads as MP.
void TestFilesBrainstorm::nameEndsAtATagLineWithALoneCr()
{
    // The tag line reads as the field would: a lone CR is a space, trimmed off.
    Session session;
    session.read({"<STEP>\r", "TH\r", "</STEP>", "<NAME>", "Bo", "</NAME>\r", "<MODULE>", "\rMP", "</MODULE>"},
                 QStringLiteral("BS"), true);
    QCOMPARE(session.controls.name, QStringLiteral("Bo"));
    QCOMPARE(session.controls.moduleCode, QStringLiteral("MP"));
    QCOMPARE(session.controls.pagesToShow, QStringList{"TH"});

    // A name line that would read as a tag once written is no name: it stays what it is, a tag.
    Session tagged;
    // "</MODULE>\r" reads as a closing tag, so the NAME block ends with no name line, and "Bo"
    // then falls outside any block.
    tagged.read({"<NAME>", "</MODULE>\r", "Bo"});
    QCOMPARE(tagged.controls.name, QString());
}

// Loading a path that does not exist leaves every list, counter and control as it was, and shows
// no message.
void TestFilesBrainstorm::missingFileChangesNothing()
{
    test::TestPlatform env;
    Session session;
    session.controls.name = QStringLiteral("kept");
    loadBrainstormData(env.scratch(QStringLiteral("missing.bsm")), QStringLiteral("BS"), true, session.lists,
                       session.keys, session.controls);
    QCOMPARE(session.controls.name, QStringLiteral("kept"));
    QCOMPARE(session.lists.lvBStrength.count(), 0);
    QCOMPARE(session.keys.strengthKeyCounter, 0);
    QVERIFY(env.messages.shown.empty());
}

// With the counter one below the int32 maximum, "last" gets key W2147483647. The next key would
// overflow, so the read throws AppError, and the row added before the throw stays in the list.
void TestFilesBrainstorm::keyOverflowStopsTheReadKeepingEarlierRows()
{
    Session session;
    session.keys.weaknessKeyCounter = std::numeric_limits<std::int32_t>::max() - 1;
    QVERIFY_THROWS_EXCEPTION(AppError, session.read({"<WEAKNESS>", "last", "too many", "</WEAKNESS>"}));
    QCOMPARE(keysOf(session.lists.lvBWeakness), QStringList{"W2147483647"});
}

// A GUI-less test main. The moc include is required because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_GUILESS_MAIN(TestFilesBrainstorm)
#include "test_files_brainstorm.moc"
