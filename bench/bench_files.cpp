// Reading an analyze file of 10,000 statements and 20,000 mapping rows into the lists, against a bare pass
// that only reads the same file's lines and splits them on the separator.
#include "files/analyze_file.h"
#include "lists/statement_keys.h"
#include "lists/statement_lists.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quennel;

namespace {

// Four Analyze quadrants of 2,500 statements each make the 10,000 statements; the two mapping
// lists of 2,500 parents and 7,500 mapped rows each make the 20,000 mapping rows.
constexpr int statementsPerQuadrant = 2500;
constexpr int mappedPerParent = 3; // 2,500 parents + 7,500 mapped rows in each mapping list

QString statementText(int number)
{
    return QStringLiteral("Statement %1 about the market, the customers and the team, as typed in").arg(number);
}

QString prefixOf(int number)
{
    // Only twelve distinct prefixes come out: statement 14 gets "[Member 2]: ", the same as
    // statement 2.
    return QStringLiteral("[Member %1]: ").arg(number % 12);
}

void fillLists(StatementLists &lists)
{
    // Each quadrant row is keyed by its letter and number, such as "S1", and gets a member prefix
    // as its sub-item.
    const std::array<std::pair<StatementList *, QString>, 4> quadrants = {{{&lists.lvAStrength, "S"},
                                                                           {&lists.lvAWeakness, "W"},
                                                                           {&lists.lvAOpportunity, "O"},
                                                                           {&lists.lvAThreat, "T"}}};
    for (const auto &[list, letter] : quadrants) {
        for (int n = 1; n <= statementsPerQuadrant; ++n)
            list->setSubItem(list->add(letter + QString::number(n), statementText(n), NoIcon), prefixOf(n));
    }
    // Each parent row in a mapping list is followed at once by its mapped rows, so parents and
    // mapped rows interleave.
    for (const auto &[list, letter] : {std::pair{&lists.lvOpportunity, QStringLiteral("O")}, {&lists.lvThreat, QStringLiteral("T")}}) {
        for (int n = 1; n <= statementsPerQuadrant; ++n) {
            const QString parent = letter + QString::number(n);
            list->add(parent, statementText(n), NoIcon);
            for (int m = 0; m < mappedPerParent; ++m) {
                // The result stays within 1 to 2,500: for n = 1 the three mapped rows are O1-S2,
                // O1-W9 and O1-S16, and for n = 2,500 with m = 2 it wraps to (2,500 + 14) % 2,500
                // + 1 = 15.
                const int mapped = (n + m * 7) % statementsPerQuadrant + 1;
                const QString key = parent + (m == 1 ? QStringLiteral("-W") : QStringLiteral("-S")) + QString::number(mapped);
                // A position of 0 means the key is not in the list yet, so a repeated key is never
                // added twice.
                if (list->positionOfKey(key) == 0)
                    list->setSubItem(list->add(key, statementText(mapped), NoIcon), prefixOf(mapped));
            }
        }
    }
}

class AnalyzeFileFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State &) override
    {
        // SetUp runs before every benchmark, but the static path is set only once, so the file is
        // written by the first benchmark and shared by all three.
        if (!path.isEmpty())
            return;
        path = folder.filePath(QStringLiteral("bench.aze"));
        StatementLists lists;
        fillLists(lists);
        saveAnalyzeData(path, false, lists, {});
    }

    static inline QTemporaryDir folder;
    static inline QString path;
};

BENCHMARK_F(AnalyzeFileFixture, WriteAnalyzeFile)(benchmark::State &state)
{
    StatementLists lists;
    KeyCounters keys;
    SessionControls controls;
    // The load happens before the timed loop, so only the saving is measured.
    loadAnalyzeData(path, false, lists, keys, controls);
    // Saving to a second file leaves the shared input unchanged for the other benchmarks.
    const QString target = folder.filePath(QStringLiteral("written.aze"));
    for (auto _ : state)
        benchmark::DoNotOptimize(saveAnalyzeData(target, false, lists, controls));
}

BENCHMARK_F(AnalyzeFileFixture, ReadAnalyzeFileIntoLists)(benchmark::State &state)
{
    StatementLists lists;
    KeyCounters keys;
    SessionControls controls;
    // The lists and key counters are emptied with the timer paused, so every timed load starts
    // from the same empty state as the first one.
    for (auto _ : state) {
        loadAnalyzeData(path, false, lists, keys, controls);
        state.PauseTiming();
        benchmark::DoNotOptimize(lists.lvThreat.count());
        for (StatementList *list : lists.all())
            list->clear();
        keys.resetKeys();
        state.ResumeTiming();
    }
}

BENCHMARK_F(AnalyzeFileFixture, BareReadAndSplitLines)(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll());
        qsizetype fields = 0;
        // A last line without a newline ends at the text's end; a trailing newline ends the loop
        // without an empty extra line.
        for (qsizetype start = 0; start < text.size();) {
            qsizetype end = text.indexOf(u'\n', start);
            if (end < 0)
                end = text.size();
            // Counting the fields gives DoNotOptimize a value that depends on every split.
            fields += text.sliced(start, end - start).split(analyzeFieldSeparator).size();
            start = end + 1;
        }
        benchmark::DoNotOptimize(fields);
    }
}

} // namespace

BENCHMARK_MAIN();
