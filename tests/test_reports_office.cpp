/*
 * Checks the saved RTF report as a word processor lays it out: saveWordReport writes the report
 * from an analysis file built here, LibreOffice converts it headless to PDF, and pdftotext
 * extracts the text. The text is matched against regular expressions that must occur in a given
 * order, so the amount of blank space and where lines wrap do not matter, while words in the wrong
 * order or split by an unexpected break do. initTestCase fails the run when either program is
 * missing.
 */
#include "reports/word_report.h"
#include "support/test_platform.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace quennel;

namespace {

// Separator between an entry's key, its label and its text in the analysis file; the same value is
// passed to saveWordReport.
const QString sep = QStringLiteral("<!-Vorx-!>");

// item("S1", "Strong brand") gives "S1", the separator, "[Ann]: ", the separator, then "Strong
// brand".
QString item(const QString &key, const QString &text) { return key + sep + QStringLiteral("[Ann]: ") + sep + text; }

// Merges standard output and error so a failed conversion's messages come back as its log; on
// timeout or crash the process is killed and waited for, and the result is empty.
QString run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAll());
}

// The text with every run of blanks and line breaks made one space, so a check does not depend on
// where a font happens to wrap a line.
QString words(const QString &text) { return text.simplified(); }

// A pattern for these words, standing alone (not part of a longer word), with any blanks between them.
QString phrase(const QStringList &parts)
{
    QStringList escaped;
    for (const QString &part : parts)
        escaped << QRegularExpression::escape(part).replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
    // The lookarounds require whitespace or an end of the text on both sides, so "9" never matches
    // inside "99", nor "Opportunity 9" inside "Opportunity 99".
    return QStringLiteral("(?<!\\S)") + escaped.join(QStringLiteral("\\s+")) + QStringLiteral("(?!\\S)");
}

// The patterns must match the text in this order; other text may come between.
QString firstMissing(const QString &text, const QStringList &patterns)
{
    // Each search starts where the previous match ended, which is what checks the order; the first
    // pattern not found is returned, or an empty string when all match.
    qsizetype from = 0;
    for (const QString &pattern : patterns) {
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(text, from);
        if (!match.hasMatch())
            return pattern;
        from = match.capturedEnd();
    }
    return {};
}

// A statement and its number, in adjacent cells of one row.
QString row(const QString &text, int number) { return phrase({text, QString::number(number)}); }

QString mapped(const QString &sign, const QString &text) { return phrase({sign, text}); }

QString title(const QString &text) { return phrase({text}); }

QString officeProgram()
{
    // Prefers the "libreoffice" command and falls back to "soffice"; empty when neither is on the
    // path.
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    return office.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("soffice")) : office;
}

// The text of an RTF report as LibreOffice lays it out, with blanks normalised; empty when either
// program fails.
QString officeText(const test::TestPlatform &env, const QString &rtfFile)
{
    // A new user profile in a temporary folder, passed as a file URL, so each conversion starts
    // from its own profile; the folder is removed when the function returns.
    QTemporaryDir profile;
    const QString outDir = env.scratch(QStringLiteral("pdf"));
    const QString log = run(officeProgram(),
                            {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                             QStringLiteral("--outdir"), outDir, rtfFile},
                            240000);
    // The PDF takes the RTF's base name, so report.rtf gives pdf/report.pdf; run returns only the
    // log, so the file's absence is the failure check.
    const QString pdf = outDir + u'/' + QFileInfo(rtfFile).completeBaseName() + QStringLiteral(".pdf");
    if (!QFile::exists(pdf)) {
        qWarning().noquote() << "LibreOffice made no PDF:" << log;
        return {};
    }
    const QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // "-" sends the text to standard output, which run returns.
    return words(run(pdfToText, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, 60000));
}

} // namespace

class TestReportsOffice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wordProcessorShowsTheWholeReport();
    void longPrioritiesStayOnOneLine();
};

void TestReportsOffice::initTestCase()
{
    // Missing tools fail the tests rather than skip them.
    if (officeProgram().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("LibreOffice Writer and pdftotext are needed: run scripts/install-deps.sh");
}

void TestReportsOffice::wordProcessorShowsTheWholeReport()
{
    test::TestPlatform env;
    const QString analyzeFile = env.scratch(QStringLiteral("team.aze"));
    // The input mixes non-ASCII letters and braces, and gives mapping texts both with and without
    // "[+]" or "[-]" before them; the expected text below shows the sign from the key either way
    // and no bracketed prefix.
    test::writeFile(analyzeFile, (QStringList{
        "<MODULE>", "GBS", "</MODULE>",
        "<STRENGTH>", item("S1", "Strong brand"), item("S3", "Loyal staff"), "</STRENGTH>",
        "<WEAKNESS>", item("W1", "Old plant"), "</WEAKNESS>",
        "<OPPORTUNITY>", item("O1", "New market east"), item("O2", QStringLiteral("Caf\u00e9 chain in K\u00f6ln")),
        item("O3", "Green {eco} products"), "</OPPORTUNITY>",
        "<THREATS>", item("T1", "Rival prices"), item("T2", "New regulation"), "</THREATS>",
        "<OPPORTUNITYMAPPING>", item("O1", "New market east"), item("O1-S1", "[+] Strong brand"),
        item("O1-W1", "[-] Old plant"), item("O1-S3", "Loyal staff"), item("O2", QStringLiteral("Caf\u00e9 chain in K\u00f6ln")),
        item("O3", "Green {eco} products"), item("O3-W1", "Old plant"), "</OPPORTUNITYMAPPING>",
        "<THREATMAPPING>", item("T1", "Rival prices"), item("T1-S3", "Loyal staff"), item("T2", "New regulation"),
        "</THREATMAPPING>",
    }.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());

    const QString rtfFile = env.scratch(QStringLiteral("report.rtf"));
    QVERIFY(saveWordReport(analyzeFile, rtfFile, sep));
    const QString text = officeText(env, rtfFile);
    QVERIFY(!text.isEmpty());

    const QStringList heading = {
        title("Usage Instructions:"),
        title("Edit this table as required in your word processor. You can also copy any table below into "
              "PowerPoint by selecting the table and copying it to the Windows Clipboard (click anywhere inside "
              "table, then select from the Word menu: Table, Select, Table, then Edit, Copy) and then pasting it "
              "into any other Windows application.")};
    // Expected order: each report's title and instructions, then its tables in document order,
    // each parent with its number followed by its mapped rows.
    const QStringList expected = QStringList{title("Vorx Analysis - Correlation Report")} + heading
        + QStringList{title("Opportunities"), title("+Strength / -Weakness"),
                      row("New market east", 1), mapped("+", "Strong brand"), mapped("-", "Old plant"),
                      mapped("+", "Loyal staff"), row(QStringLiteral("Caf\u00e9 chain in K\u00f6ln"), 2),
                      row("Green {eco} products", 3), mapped("-", "Old plant"),
                      title("Threats"), title("+Strength / -Weakness"),
                      row("Rival prices", 1), mapped("+", "Loyal staff"), row("New regulation", 2),
                      title("Vorx Analysis - List Report")}
        + heading
        + QStringList{title("Opportunities"), row("New market east", 1), row(QStringLiteral("Caf\u00e9 chain in K\u00f6ln"), 2),
                      row("Green {eco} products", 3),
                      title("Threats"), row("Rival prices", 1), row("New regulation", 2),
                      title("Strengths"), row("Strong brand", 1), row("Loyal staff", 2),
                      title("Weaknesses"), row("Old plant", 1)};
    const QString missing = firstMissing(text, expected);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Not found in order: ") + missing + u'\n' + text));

    // Exact counts: one "Priority" per table, "Action Plan" only in the two correlation tables and
    // "Comments" only in the four list tables.
    QCOMPARE(text.count(QStringLiteral("Priority")), 6);
    QCOMPARE(text.count(QStringLiteral("Action Plan")), 2);
    QCOMPARE(text.count(QStringLiteral("Comments")), 4);
}

// A priority of up to four digits keeps to one line of the narrow priority column in both tables:
// digits are all as wide as each other, so 1000 stands for every number up to 9999.
void TestReportsOffice::longPrioritiesStayOnOneLine()
{
    // Each of the 1000 opportunities is also a mapping parent with no pairs, so both reports
    // number every one of them.
    constexpr int count = 1000;
    QStringList opportunities, mapping;
    for (int n = 1; n <= count; ++n) {
        const QString key = QStringLiteral("O%1").arg(n);
        opportunities << item(key, QStringLiteral("Opportunity %1").arg(n));
        mapping << item(key, QStringLiteral("Opportunity %1").arg(n));
    }
    test::TestPlatform env;
    const QString analyzeFile = env.scratch(QStringLiteral("many.aze"));
    // Unlike the other test, no line break follows the last tag.
    test::writeFile(analyzeFile, (QStringList{"<MODULE>", "GBS", "</MODULE>", "<OPPORTUNITY>"} + opportunities
                                  + QStringList{"</OPPORTUNITY>", "<OPPORTUNITYMAPPING>"} + mapping
                                  + QStringList{"</OPPORTUNITYMAPPING>"})
                                     .join(QStringLiteral("\r\n"))
                                     .toUtf8());

    const QString rtfFile = env.scratch(QStringLiteral("many.rtf"));
    QVERIFY(saveWordReport(analyzeFile, rtfFile, sep));
    const QString text = officeText(env, rtfFile);
    QVERIFY(!text.isEmpty());

    // Numbers at each change in digit count, plus 120; each is searched from the start of the
    // text.
    for (const int number : {9, 10, 99, 100, 120, 999, 1000}) {
        const QString statement = QStringLiteral("Opportunity %1").arg(number);
        // The number's row must appear under the correlation report's title and again under the
        // list report's, with the number beside its statement both times.
        const QStringList bothTables = {title("Vorx Analysis - Correlation Report"), row(statement, number),
                                        title("Vorx Analysis - List Report"), row(statement, number)};
        const QString missing = firstMissing(text, bothTables);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Not found in order: ") + missing));
    }
}

QTEST_GUILESS_MAIN(TestReportsOffice)
#include "test_reports_office.moc"
