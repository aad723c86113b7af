// Adding statements to a long Brainstorm list through the main window, and undoing the newest,
// against a bare vector of the same texts.

#include "app/main_window.h"
#include "app/mod_main.h"
#include "lists/analyze_statements.h"
#include "lists/brainstorm_statements.h"
#include "lists/history_buttons.h"
#include "lists/statement_list_view.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace quennel;

namespace {

std::vector<std::string> statementTexts(int count)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n)
        texts.push_back("Our customer service team answers within the hour, case " + std::to_string(n));
    return texts;
}

// Created in main(), after the application object and the platform services.
frmMain *theMainWindow = nullptr;

// Whether the row at a 1-based position shows whole within the list's viewport.
bool inSight(StatementListView &view, int position)
{
    const QRect row = view.visualRect(view.list().index(position - 1, 0));
    return !row.isEmpty() && view.viewport()->rect().contains(QRect(0, row.top(), 1, row.height()));
}

void BM_AddThroughMainWindowAndUndoEleven(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<std::string> plain = statementTexts(count);
    QStringList texts;
    for (const std::string &text : plain)
        texts.append(QString::fromStdString(text));

    frmMain &f = *theMainWindow;
    auto *box = f.control<QLineEdit>(QStringLiteral("txtStrength"));
    StatementListView *view = f.listView(QStringLiteral("lvBStrength"));
    for (auto _ : state) {
        state.PauseTiming();
        f.lists.lvBStrength.clear();
        f.history.clearHistory();
        f.keys.resetKeys();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        for (const QString &text : texts) {
            box->setText(text);
            addBrainstormStrength(f);
        }
        // Lays the rows out as the paint after the last add would, which shows the newest row.
        if (!inSight(*view, f.lists.lvBStrength.count()))
            state.SkipWithError("the newest row is out of sight");
        for (int n = 0; n < 11; ++n)
            cmdUndo_Click(f);
        // Handles what the adds and undos posted. The window is not shown: the list lays out its rows
        // only where it is asked to, as above.
        QCoreApplication::processEvents();
    }
    if (f.lists.lvBStrength.count() != count - 11)
        state.SkipWithError("the adds or undos went wrong");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddThroughMainWindowAndUndoEleven)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Adding opportunities on the Analyze page: each also gets its parent row in the mapping list, placed by
// the statements' order.
void BM_AddAnalyzeOpportunityThroughMainWindow(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    QStringList texts;
    for (const std::string &text : statementTexts(count))
        texts.append(QString::fromStdString(text));

    frmMain &f = *theMainWindow;
    auto *box = f.control<QLineEdit>(QStringLiteral("txtAOpportunity"));
    for (auto _ : state) {
        state.PauseTiming();
        f.lists.lvAOpportunity.clear();
        f.lists.lvOpportunity.clear();
        f.history.clearHistory();
        f.keys.resetKeys();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        for (const QString &text : texts) {
            box->setText(text);
            addAnalyzeOpportunity(f);
        }
        QCoreApplication::processEvents();
    }
    if (f.lists.lvOpportunity.count() != count)
        state.SkipWithError("the adds went wrong");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddAnalyzeOpportunityThroughMainWindow)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same adds without the entry box: key, row and history record only.
void BM_AddToListAndHistoryAndUndoEleven(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    QStringList texts;
    for (const std::string &text : statementTexts(count))
        texts.append(QString::fromStdString(text));

    StatementLists lists;
    KeyCounters keys;
    EditHistory history;
    for (auto _ : state) {
        state.PauseTiming();
        lists.lvBStrength.clear();
        history.clearHistory();
        keys.resetKeys();
        state.ResumeTiming();

        for (const QString &text : texts) {
            const QString key = keys.getNextKey(QStringLiteral("S"));
            lists.lvBStrength.add(key, text, StrengthIcon);
            history.pushHistory(true, QStringLiteral("DEL_B_S"), lists.lvBStrength.count(), key, text, true);
        }
        for (int n = 0; n < 11; ++n)
            history.undoRedo(true, lists);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddToListAndHistoryAndUndoEleven)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_BareVectorPush(benchmark::State &state)
{
    const std::vector<std::string> texts = statementTexts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> list;
        for (const std::string &text : texts)
            list.push_back(text);
        benchmark::DoNotOptimize(list.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareVectorPush)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Every row of a full list looked up by its key, after a removal near the top has moved them all.
void BM_KeyLookupAfterRemoval(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    StatementList list(QStringLiteral("lvAStrength"), 2, Qt::darkGreen,
                       StatementList::ToolTipRule::PrefixAndTextClearedOverNoRow);
    QStringList keys;
    for (int n = 1; n <= count; ++n) {
        keys.append(QStringLiteral("S%1").arg(n));
        list.add(keys.last(), QStringLiteral("statement %1").arg(n), 1);
    }
    for (auto _ : state) {
        state.PauseTiming();
        list.add(1, QStringLiteral("S0"), QStringLiteral("first"), 1);
        list.remove(1);
        state.ResumeTiming();
        int sum = 0;
        for (const QString &key : keys)
            sum += list.positionOfKey(key);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_KeyLookupAfterRemoval)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtPlatform platform;
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");

    frmMain f;
    theMainWindow = &f;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
