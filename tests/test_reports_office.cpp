#include "reports/word_report.h"
#include "support/test_platform.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace quennel;

namespace {

const QString sep = QStringLiteral("<!-Vorx-!>");

QString item(const QString &key, const QString &text) { return key + sep + QStringLiteral("[Ann]: ") + sep + text; }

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

// The patterns must match lines of the text in this order; other lines may come between.
QString firstMissing(const QStringList &lines, const QStringList &patterns)
{
    qsizetype line = 0;
    for (const QString &pattern : patterns) {
        const QRegularExpression expected(pattern);
        while (line < lines.size() && !expected.match(lines.at(line)).hasMatch())
            ++line;
        if (line == lines.size())
            return pattern;
        ++line;
    }
    return {};
}

QString row(const QString &text, int number)
{
    return QStringLiteral("^\\s*") + QRegularExpression::escape(text) + QStringLiteral("\\s+") + QString::number(number)
           + QStringLiteral("\\s*$");
}

QString mapped(const QString &sign, const QString &text)
{
    return QStringLiteral("^\\s*") + QRegularExpression::escape(sign) + QStringLiteral("\\s+")
           + QRegularExpression::escape(text) + QStringLiteral("\\s*$");
}

QString title(const QString &text)
{
    return QStringLiteral("^\\s*") + QRegularExpression::escape(text) + QStringLiteral("(\\s|$)");
}

} // namespace

class TestReportsOffice : public QObject {
    Q_OBJECT

private slots:
    void wordProcessorShowsTheWholeReport();
};

void TestReportsOffice::wordProcessorShowsTheWholeReport()
{
    QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (office.isEmpty() || pdfToText.isEmpty())
        QFAIL("LibreOffice Writer and pdftotext are needed: run scripts/install-deps.sh");

    test::TestPlatform env;
    const QString analyzeFile = env.scratch(QStringLiteral("team.aze"));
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

    QTemporaryDir profile;
    const QString outDir = env.scratch(QStringLiteral("pdf"));
    const QString log = run(office,
                            {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                             QStringLiteral("--outdir"), outDir, rtfFile},
                            240000);
    const QString pdf = outDir + QStringLiteral("/report.pdf");
    QVERIFY2(QFile::exists(pdf), qPrintable(QStringLiteral("LibreOffice made no PDF: ") + log));

    const QString text = run(pdfToText, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, 60000);
    const QStringList lines = text.split(u'\n');

    const QStringList heading = {title("Usage Instructions:"), title("Edit this table as required in your word processor."),
                                 QStringLiteral("then Edit, Copy\\) and then pasting it into any other Windows application\\.")};
    const QStringList expected = QStringList{title("Vorx Analysis - Correlation Report")} + heading
        + QStringList{title("Opportunities"), QStringLiteral("^\\s*\\+Strength / -Weakness\\s*$"),
                      row("New market east", 1), mapped("+", "Strong brand"), mapped("-", "Old plant"),
                      mapped("+", "Loyal staff"), row(QStringLiteral("Caf\u00e9 chain in K\u00f6ln"), 2),
                      row("Green {eco} products", 3), mapped("-", "Old plant"),
                      title("Threats"), QStringLiteral("^\\s*\\+Strength / -Weakness\\s*$"),
                      row("Rival prices", 1), mapped("+", "Loyal staff"), row("New regulation", 2),
                      title("Vorx Analysis - List Report")}
        + heading
        + QStringList{title("Opportunities"), row("New market east", 1), row(QStringLiteral("Caf\u00e9 chain in K\u00f6ln"), 2),
                      row("Green {eco} products", 3),
                      title("Threats"), row("Rival prices", 1), row("New regulation", 2),
                      title("Strengths"), row("Strong brand", 1), row("Loyal staff", 2),
                      title("Weaknesses"), row("Old plant", 1)};
    const QString missing = firstMissing(lines, expected);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Not found in order: ") + missing + u'\n' + text));

    QCOMPARE(text.count(QStringLiteral("Priority")), 6);
    QCOMPARE(text.count(QStringLiteral("Action Plan")), 2);
    QCOMPARE(text.count(QStringLiteral("Comments")), 4);
}

QTEST_GUILESS_MAIN(TestReportsOffice)
#include "test_reports_office.moc"
