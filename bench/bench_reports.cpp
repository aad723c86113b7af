// Both reports for a large analysis: 2,000 opportunities, 2,000 threats and 10,000 mapped rows.
#include "app/mod_main.h"
#include "platform/platform.h"
#include "reports/html_report.h"
#include "reports/rtf_writer.h"
#include "reports/word_report.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quennel;

namespace {

// Every item line joins its key, prefix and text with this separator, and the readers and writers
// are given the same one.
const QString sep = QStringLiteral("<!-Vorx-!>");
constexpr int parentsPerKind = 2000;
// Spread over 2,000 parents, 5,000 mapped rows give each parent two or three of them, and the two
// mapping kinds together give the 10,000 mapped rows.
constexpr int mappedPerKind = 5000;
// Strengths and weaknesses get 200 statements each; opportunities and threats get parentsPerKind.
constexpr int quadrantSize = 200;

// Any open request through the platform shell is dropped.
class SilentShell final : public Shell {
public:
    void open(const QString &) override {}
};

// Both the program and the documents folder point at the temporary folder at 15 twips per pixel,
// and endProgram does nothing.
class FolderDesktop final : public Desktop {
public:
    explicit FolderDesktop(QString folder) : m_folder(std::move(folder)) {}
    QString programFolder() const override { return m_folder; }
    QString documentsFolder() const override { return m_folder; }
    double twipsPerPixel() const override { return 15; }
    void endProgram() override {}

private:
    QString m_folder;
};

QString item(const QString &key, const QString &text) { return key + sep + QStringLiteral("[Member A]: ") + sep + text; }

// Every parent row gets two or three mapped rows, alternating strengths and weaknesses.
void appendMapping(QStringList &lines, QChar kind, const QString &tag)
{
    lines.append(u'<' + tag + u'>');
    int mapped = 0;
    for (int p = 1; p <= parentsPerKind; ++p) {
        const QString key = kind + QString::number(p);
        lines.append(item(key, QStringLiteral("Statement %1 of the analysis, with some words").arg(key)));
        // The running total spreads the mapped rows evenly by integer division: p = 1 gives 2 − 0
        // = 2, p = 2 gives 5 − 2 = 3, p = 3 gives 7 − 5 = 2, and at p = 2,000 the total reaches
        // exactly 5,000.
        const int count = p * mappedPerKind / parentsPerKind - mapped;
        for (int m = 1; m <= count; ++m, ++mapped) {
            // Odd m gives a strength and even m a weakness, so a parent's keys run O1-S1, O1-W2
            // and then O1-S3 where it has a third row.
            const QString statement = (m % 2 ? QStringLiteral("S") : QStringLiteral("W")) + QString::number(m);
            lines.append(item(key + u'-' + statement, QStringLiteral("[+] Mapped statement %1").arg(statement)));
        }
    }
    lines.append(QStringLiteral("</") + tag + u'>');
}

class LargeAnalysis {
public:
    // The desktop takes folder.path(), so folder must be declared before desktop for the temporary
    // folder to exist when desktop is built.
    LargeAnalysis()
        : desktop(folder.path())
    {
        QDir(folder.path()).mkpath(QStringLiteral("System"));
        // The platform keeps pointers to this object's shell and desktop, which live as long as
        // the static analysis.
        Platform &p = platform();
        p.shell = &shell;
        p.desktop = &desktop;

        QStringList lines = {QStringLiteral("<MODULE>"), QStringLiteral("GBS"), QStringLiteral("</MODULE>")};
        const std::pair<QChar, QString> quadrants[] = {{u'S', QStringLiteral("STRENGTH")},
                                                       {u'W', QStringLiteral("WEAKNESS")},
                                                       {u'O', QStringLiteral("OPPORTUNITY")},
                                                       {u'T', QStringLiteral("THREATS")}};
        for (const auto &[letter, tag] : quadrants) {
            lines.append(u'<' + tag + u'>');
            // Opportunities and threats get one statement per mapping parent, so every parent key
            // in the mapping sections has its statement.
            const int size = letter == u'O' || letter == u'T' ? parentsPerKind : quadrantSize;
            for (int i = 1; i <= size; ++i)
                lines.append(item(letter + QString::number(i), QStringLiteral("Statement number %1").arg(i)));
            lines.append(QStringLiteral("</") + tag + u'>');
        }
        appendMapping(lines, u'O', QStringLiteral("OPPORTUNITYMAPPING"));
        appendMapping(lines, u'T', QStringLiteral("THREATMAPPING"));

        analyzeFile = folder.filePath(QStringLiteral("large.aze"));
        QFile file(analyzeFile);
        file.open(QIODevice::WriteOnly);
        // Lines are joined with CRLF, and one more CRLF ends the last line.
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }

    QTemporaryDir folder;
    SilentShell shell;
    FolderDesktop desktop;
    QString analyzeFile;
};

LargeAnalysis &analysis()
{
    // The analysis is built on the first call and then reused, so every benchmark reads the same
    // file.
    static LargeAnalysis large;
    return large;
}

void BM_ReadReportLists(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readReportLists(analysis().analyzeFile, sep));
}
BENCHMARK(BM_ReadReportLists)->Unit(benchmark::kMillisecond);

void BM_HtmlReport(benchmark::State &state)
{
    for (auto _ : state)
        writeHtmlReport(analysis().analyzeFile, sep);
    // The size of the last report written is reported beside the time.
    state.counters["bytes"] = double(QFile(htmlReportPath()).size());
}
BENCHMARK(BM_HtmlReport)->Unit(benchmark::kMillisecond);

void BM_WordReportDocument(benchmark::State &state)
{
    // The lists are read once before the loop, so only building the document and converting it to
    // RTF is timed.
    const ReportLists lists = readReportLists(analysis().analyzeFile, sep);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc::toRtf(buildWordReport(lists)));
}
BENCHMARK(BM_WordReportDocument)->Unit(benchmark::kMillisecond);

void BM_WordReport(benchmark::State &state)
{
    const QString rtfFile = analysis().folder.filePath(QStringLiteral("large.rtf"));
    // Unlike the benchmark above, this times the whole path, from reading the analyze file to
    // writing the RTF file.
    for (auto _ : state)
        benchmark::DoNotOptimize(saveWordReport(analysis().analyzeFile, rtfFile, sep));
    state.counters["bytes"] = double(QFile(rtfFile).size());
}
BENCHMARK(BM_WordReport)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
