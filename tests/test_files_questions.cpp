/*
 * Tests how question files are read. Module files hold STRENGTH, WEAKNESS, OPPORTUNITY and THREATS
 * sections of <QUESTION> entries, which readModuleQuestions parses into a ModuleQuestions. The
 * analyze file holds up to six prompts, which readAnalyzeQuestions reads. The helpers build CRLF
 * bytes and tagged sections, so each case lists only its own lines. loadModuleQuestions reads the
 * code plus "questions.txt" from the platform's program folder into the shared
 * modMain::moduleQuestions, so every test that loads a file makes its own TestPlatform.
 */
#include "app/app_error.h"
#include "app/mod_main.h"
#include "files/question_files.h"
#include "support/test_platform.h"

#include <QTest>

using namespace quennel;

namespace {

// Joins the lines with CRLF, ends the last one with CRLF too, then encodes the text as UTF-8. For
// example, {"a", "b"} gives the bytes a\r\nb\r\n.
QByteArray crlf(const QStringList &lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// Builds the opening tag, a <QUESTION> line before each question, and the closing tag.
// section("STRENGTH", {"s1"}) gives four lines, and an empty list gives just the two tags.
QStringList section(const QString &tag, const QStringList &questions)
{
    QStringList lines{"<" + tag + ">"};
    for (const QString &question : questions)
        lines << "<QUESTION>" << question;
    return lines << "</" + tag + ">";
}

// Puts one question in each quadrant, which is enough for complete() to be true. The reader stores
// each one with a leading space, as " s1".
QStringList fourSections()
{
    return section("STRENGTH", {"s1"}) + section("WEAKNESS", {"w1"}) + section("OPPORTUNITY", {"o1"})
         + section("THREATS", {"t1"});
}

// The questions a quadrant holds up to its count.
QStringList asked(const QStringList &questions, int count)
{
    // The lists keep empty spare slots past the count, and this cuts them off. QList::first needs
    // a count no larger than the list's size.
    return questions.first(count);
}

} // namespace

class TestFilesQuestions : public QObject {
    Q_OBJECT

private slots:
    void moduleSections_data();
    void moduleSections();
    void twentyFiveQuestionsAreKeptWithRoomToSpare();
    void sectionOccurringTwiceGathersBoth();
    void textBeforeTheFirstQuestionFailsTheRead();
    void moduleFileFromTheProgramFolder();
    void byteOrderMarkBeforeWindows1252KeepsTheStrengths();
    void missingModuleFileResetsOnlyTheCounts();
    void analyzeQuestions_data();
    void analyzeQuestions();
    void shippedQuestionFilesAreComplete_data();
    void shippedQuestionFilesAreComplete();
};

// Each row gives the lines, the strength questions expected up to the count, and whether every
// quadrant got a question. Each line read into a question gets one space before it and keeps its
// own spaces and tabs, so "first  " then "\tsecond" give " first   \tsecond".
void TestFilesQuestions::moduleSections_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("strengths");
    QTest::addColumn<bool>("complete");

    QTest::newRow("question begins with a space") << fourSections() << QStringList{" s1"} << true;
    // mid(0, 3) keeps the opening tag, the question tag and "first  ", so "\tsecond" follows with
    // no question tag of its own.
    QTest::newRow("lines joined with single spaces, as read")
        << section("STRENGTH", {"first  ", "second"}).mid(0, 3) + QStringList{"\tsecond", "</STRENGTH>"}
        << QStringList{" first   \tsecond"} << false;
    // A question tag straight after another leaves an empty question with no space, because no
    // line was added to it.
    QTest::newRow("question directly after a question is empty")
        << QStringList{"<STRENGTH>", "<QUESTION>", "<QUESTION>", "b", "</STRENGTH>"} << QStringList{"", " b"} << false;
    QTest::newRow("blank lines skipped")
        << QStringList{"", "<STRENGTH>", "  ", "<QUESTION>", "", "a", "   ", "</STRENGTH>"} << QStringList{" a"} << false;
    QTest::newRow("closing tag of another section dropped")
        << QStringList{"<STRENGTH>", "<QUESTION>", "a", "</WEAKNESS>", "</THREATS>", "<QUESTION>", "b", "</STRENGTH>"}
        << QStringList{" a", " b"} << false;
    QTest::newRow("opening tag inside a section dropped")
        << QStringList{"<STRENGTH>", "<QUESTION>", "a", "<WEAKNESS>", "b", "</STRENGTH>"} << QStringList{" a b"} << false;
    // A question tag or text outside every section is skipped, with no error.
    QTest::newRow("question tag outside a section ignored")
        << QStringList{"<QUESTION>", "stray", "<STRENGTH>", "<QUESTION>", "a", "</STRENGTH>", "outside"}
        << QStringList{" a"} << false;
    // Tags are matched after trimming, but only in capitals. A lower-case <question> is read as
    // question text.
    QTest::newRow("tags trimmed, case kept")
        << QStringList{"  <STRENGTH> ", " <QUESTION>  ", "a", "<question>", "</STRENGTH>  "}
        << QStringList{" a <question>"} << false;
    QTest::newRow("lone CR beside a tag is a space, as in a field")
        << QStringList{"<STRENGTH>\r", "\r<QUESTION>", "a", "<QUESTION>\r", "b", "</STRENGTH>\r", "outside"}
        << QStringList{" a", " b"} << false;
    // With a section missing or empty, complete() stays false even though the strengths were read.
    QTest::newRow("no threats section")
        << section("STRENGTH", {"s1"}) + section("WEAKNESS", {"w1"}) + section("OPPORTUNITY", {"o1"})
        << QStringList{" s1"} << false;
    QTest::newRow("empty threats section")
        << section("STRENGTH", {"s1"}) + section("WEAKNESS", {"w1"}) + section("OPPORTUNITY", {"o1"})
               + section("THREATS", {})
        << QStringList{" s1"} << false;
    QTest::newRow("sections in any order")
        << section("THREATS", {"t1"}) + section("OPPORTUNITY", {"o1"}) + section("WEAKNESS", {"w1"})
               + section("STRENGTH", {"s1", "s2"})
        << QStringList{" s1", " s2"} << true;
}

void TestFilesQuestions::moduleSections()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, strengths);
    QFETCH(bool, complete);

    ModuleQuestions questions;
    readModuleQuestions(lines, questions);
    QCOMPARE(asked(questions.strengthQuestions, questions.strengthQuestionCount), strengths);
    QCOMPARE(questions.complete(), complete);
}

// A fresh ModuleQuestions starts with 11 strength slots. 25 questions outgrow 21, so the list ends
// at 31 with slot 25 left empty.
void TestFilesQuestions::twentyFiveQuestionsAreKeptWithRoomToSpare()
{
    QStringList expected;
    QStringList written;
    for (int k = 1; k <= 25; ++k) {
        written << QStringLiteral("question %1").arg(k);
        expected << QStringLiteral(" question %1").arg(k);
    }
    ModuleQuestions questions;
    QCOMPARE(questions.strengthQuestions.size(), 11);
    readModuleQuestions(section("STRENGTH", written), questions);
    QCOMPARE(questions.strengthQuestionCount, 25);
    QCOMPARE(asked(questions.strengthQuestions, 25), expected);
    // Room grows ten places at a time: 11, 21, 31.
    QCOMPARE(questions.strengthQuestions.size(), 31);
    QCOMPARE(questions.strengthQuestions.at(25), QString());
}

void TestFilesQuestions::sectionOccurringTwiceGathersBoth()
{
    // The growth limit starts again at every section; the list must still keep room for every question.
    QStringList first;
    QStringList second;
    for (int k = 1; k <= 25; ++k)
        first << QStringLiteral("a%1").arg(k);
    for (int k = 1; k <= 40; ++k)
        second << QStringLiteral("b%1").arg(k);
    // Both STRENGTH sections add to one count, 25 + 40 = 65, with a25 at index 24 and b40 at index
    // 64. The WEAKNESS section between them keeps its own count of 1.
    ModuleQuestions questions;
    readModuleQuestions(section("STRENGTH", first) + section("WEAKNESS", {"w"}) + section("STRENGTH", second),
                        questions);
    QCOMPARE(questions.strengthQuestionCount, 65);
    QVERIFY(questions.strengthQuestions.size() > 65);
    QCOMPARE(questions.strengthQuestions.at(24), QStringLiteral(" a25"));
    QCOMPARE(questions.strengthQuestions.at(64), QStringLiteral(" b40"));
    QCOMPARE(questions.weaknessQuestionCount, 1);
}

// Inside a section, a text line before any question tag throws AppError with SubscriptOutOfRange.
// What was read up to then, here the weakness, stays in the structure.
void TestFilesQuestions::textBeforeTheFirstQuestionFailsTheRead()
{
    ModuleQuestions questions;
    try {
        readModuleQuestions({"<WEAKNESS>", "<QUESTION>", "w", "</WEAKNESS>", "<STRENGTH>", "no question yet"},
                            questions);
        QFAIL("the read went on");
    } catch (const AppError &error) {
        QCOMPARE(error.number(), int(AppError::SubscriptOutOfRange));
    }
    QCOMPARE(questions.weaknessQuestionCount, 1);
}

// loadModuleQuestions returns true when it finds the file and fills modMain::moduleQuestions. A
// file the reader rejects makes it throw instead of returning false.
void TestFilesQuestions::moduleFileFromTheProgramFolder()
{
    test::TestPlatform env;
    test::writeFile(modMain::joinPath(env.programFolder(), QStringLiteral("mpquestions.txt")), crlf(fourSections()));
    QVERIFY(loadModuleQuestions(QStringLiteral("mp")));
    QCOMPARE(modMain::moduleQuestions.threatQuestions.first(), QStringLiteral(" t1"));
    QCOMPARE(modMain::moduleQuestions.opportunityQuestionCount, 1);
    // The file name is the code exactly as passed.
    QVERIFY(!loadModuleQuestions(QStringLiteral("MP")));

    test::writeFile(modMain::joinPath(env.programFolder(), QStringLiteral("gbsquestions.txt")),
                    crlf({"<STRENGTH>", "orphan"}));
    QVERIFY_THROWS_EXCEPTION(AppError, loadModuleQuestions(QStringLiteral("gbs")));
}

// The fixture is copied into the program folder under the mp file name. Its first strength and
// first weakness must come through with their non-ASCII characters, compared after trimming.
void TestFilesQuestions::byteOrderMarkBeforeWindows1252KeepsTheStrengths()
{
    test::TestPlatform env;
    const QString fixture = QFINDTESTDATA("fixtures/byte_order_mark/mpquestions.txt");
    QVERIFY(!fixture.isEmpty());
    QVERIFY(QFile::copy(fixture, modMain::joinPath(env.programFolder(), QStringLiteral("mpquestions.txt"))));
    QVERIFY(loadModuleQuestions(QStringLiteral("mp")));
    const ModuleQuestions &questions = modMain::moduleQuestions;
    QCOMPARE(questions.strengthQuestionCount, 1);
    QCOMPARE(questions.strengthQuestions.first().trimmed(), QString::fromUtf8("Qu’est-ce que vous faites le mieux ?"));
    QCOMPARE(questions.weaknessQuestions.first().trimmed(), QString::fromUtf8("Où perdez-vous ?"));
}

// The shared structure is cleared first so earlier tests leave nothing in it. A missing file then
// returns false and zeroes all four counts, but the question texts already read stay in the lists.
void TestFilesQuestions::missingModuleFileResetsOnlyTheCounts()
{
    test::TestPlatform env;
    modMain::moduleQuestions = ModuleQuestions();
    readModuleQuestions(fourSections(), modMain::moduleQuestions);
    QVERIFY(!loadModuleQuestions(QStringLiteral("hrp")));
    QCOMPARE(modMain::moduleQuestions.strengthQuestionCount + modMain::moduleQuestions.weaknessQuestionCount
                 + modMain::moduleQuestions.opportunityQuestionCount + modMain::moduleQuestions.threatQuestionCount,
             0);
    QCOMPARE(modMain::moduleQuestions.strengthQuestions.first(), QStringLiteral(" s1"));
}

// Analyze prompts are bare <QUESTION> entries. A seventh tag stops the read, lines before the
// first tag and blank lines are skipped, and any other text joins the current prompt, tags
// included.
void TestFilesQuestions::analyzeQuestions_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("questions");

    QStringList six;
    QStringList sixAsked;
    for (int k = 1; k <= 6; ++k) {
        six << "<QUESTION>" << QStringLiteral("q%1").arg(k);
        sixAsked << QStringLiteral(" q%1").arg(k);
    }
    QTest::newRow("six") << six << sixAsked;
    QTest::newRow("a seventh stops the read") << six + QStringList{"<QUESTION>", "q7", "<QUESTION>", "q8"} << sixAsked;
    // six holds tag and text pairs, so its first six lines are three questions and leave three
    // slots empty.
    QTest::newRow("three leave pages 4 to 6 empty")
        << six.first(6) << QStringList{" q1", " q2", " q3", "", "", ""};
    // The empty line is skipped and "  b" keeps its own two spaces after the joining space, so "a"
    // and "  b" give " a   b".
    QTest::newRow("lines before the first question ignored")
        << QStringList{"heading", "<QUESTION>", "a", "", "  b", "<QUESTION>", "<STRENGTH>"}
        << QStringList{" a   b", " <STRENGTH>", "", "", "", ""};
    QTest::newRow("no question line") << QStringList{"just text", "more"} << QStringList(6);
}

void TestFilesQuestions::analyzeQuestions()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, questions);

    const AnalyzeQuestions read = readAnalyzeQuestions(lines);
    QCOMPARE(QStringList(read.begin(), read.end()), questions);
}

void TestFilesQuestions::shippedQuestionFilesAreComplete_data()
{
    QTest::addColumn<QString>("module");
    for (const char *module : {"gbs", "mp", "sbd", "psd", "hrp"})
        QTest::newRow(module) << QString::fromLatin1(module);
}

// Pointing the program folder at the data folder makes the load read the files as they are
// shipped. Each quadrant must then hold at least four questions, and every threat question starts
// with the reader's space and ends with a question mark.
void TestFilesQuestions::shippedQuestionFilesAreComplete()
{
    QFETCH(QString, module);

    test::TestPlatform env;
    const QString data = QFINDTESTDATA("../data");
    QVERIFY(!data.isEmpty());
    env.desktop.program = data;
    QVERIFY(loadModuleQuestions(module));
    const ModuleQuestions &questions = modMain::moduleQuestions;
    for (int count : {questions.strengthQuestionCount, questions.weaknessQuestionCount,
                      questions.opportunityQuestionCount, questions.threatQuestionCount})
        QVERIFY(count >= 4);
    for (const QString &question : asked(questions.threatQuestions, questions.threatQuestionCount))
        QVERIFY(question.startsWith(u' ') && question.endsWith(u'?'));

    // Every analyze prompt must be longer than ten characters. Indices 2 and 3 are the third and
    // fourth prompts.
    const AnalyzeQuestions prompts = loadAnalyzeQuestionFile();
    for (const QString &prompt : prompts)
        QVERIFY(prompt.size() > 10);
    // The ranking pages tell what a drop does: the dropped row goes just below the one it lands on,
    // so no drop makes it the first.
    for (size_t page : {2u, 3u}) {
        QVERIFY2(prompts[page].contains(u"just below"), qPrintable(prompts[page]));
        QVERIFY2(!prompts[page].contains(u"comes first"), qPrintable(prompts[page]));
    }
}

QTEST_GUILESS_MAIN(TestFilesQuestions)
#include "test_files_questions.moc"
