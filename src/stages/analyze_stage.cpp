#include "stages/analyze_stage.h"

#include "app/app_error.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/file_choices.h"
#include "files/save_prompts.h"
#include "lists/analyze_statements.h"
#include "platform/platform.h"
#include "stages/analyze_files.h"
#include "stages/narration_movies.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include <array>
#include <optional>

namespace quennel {
namespace {

// One page of the stage after the file list. Only the consolidation pages have an entry box.
struct AnalyzePage {
    const char *box;
    const char *entryBox;
    void (*add)(frmMain &);
};

// In page order: four consolidation pages, then the two mapping pages.
const std::array<AnalyzePage, 6> pages = {{
    {"fraASSummary", "txtAStrength", &addAnalyzeStrength},
    {"fraAWeakness", "txtAWeakness", &addAnalyzeWeakness},
    {"fraAOpportunity", "txtAOpportunity", &addAnalyzeOpportunity},
    {"fraAThreats", "txtAThreat", &addAnalyzeThreat},
    {"fraAnalyzeOpportunity", nullptr, nullptr},
    {"fraAnalyzeThreat", nullptr, nullptr},
}};

constexpr int strengthsPage = 0;
constexpr int threatsPage = 3;
constexpr int opportunityMappingPage = 4;
constexpr int threatMappingPage = 5;

QWidget *pageBox(const frmMain &f, int page) { return f.control(QString::fromLatin1(pages[page].box)); }

// The page on screen, looked for from the first page on (forwards) or from the last one back. With only
// one page shown both agree; with none the file list is on screen.
std::optional<int> shownPage(const frmMain &f, bool forwards)
{
    for (int step = 0; step < int(pages.size()); ++step) {
        const int page = forwards ? step : int(pages.size()) - 1 - step;
        if (!pageBox(f, page)->isHidden())
            return page;
    }
    return std::nullopt;
}

void playPageNarration(const frmMain &f, int page)
{
    if (f.control<QCheckBox>(QStringLiteral("chkMute"))->isChecked())
        return;
    const QString movie = narrationMovie(analyzeMovieName(page));
    if (modMain::fileExists(movie))
        playNarration(movie);
}

void showUndoRedo(const frmMain &f, bool shown)
{
    f.control(QStringLiteral("cmdUndo"))->setVisible(shown);
    f.control(QStringLiteral("cmdRedo"))->setVisible(shown);
}

// Shows page to after hiding from (none: the file list), narrates it and starts its history afresh.
void changePage(frmMain &f, std::optional<int> from, int to)
{
    if (from)
        pageBox(f, *from)->hide();
    pageBox(f, to)->show();
    playPageNarration(f, to);
    f.history.clearHistory();
}

QLineEdit *entryBox(const frmMain &f, int page)
{
    return f.control<QLineEdit>(QString::fromLatin1(pages[page].entryBox));
}

void setNextCaption(frmMain &f) { f.button(QStringLiteral("ANext"))->setCaption(QStringLiteral("Next>>")); }

void stepForward(frmMain &f, std::optional<int> page)
{
    if (!page) {
        // An analysis opened or recovered has no files to merge: it is taken up as it stands.
        if (!analysisWithoutFiles(f) && !mergeBrainstormFiles(f))
            return;
        changePage(f, std::nullopt, strengthsPage);
    } else if (*page == threatMappingPage) {
        f.cd.Filter = fileChoices::analyzeFilter;
        if (!saveAnalyzeFile(f))
            return;
        f.control(QStringLiteral("fraAnalyze"))->hide();
        f.history.clearHistory();
    } else {
        // Text left in the entry box is offered for adding before the page is left; declined, it goes.
        if (pages[*page].entryBox)
            PendingAnswer::offer(f, entryBox(f, *page), pages[*page].add, &frmMain::analyzeChanged);
        if (*page == opportunityMappingPage)
            setNextCaption(f);
        changePage(f, page, *page + 1);
        // Undo and redo reach only changes of a consolidation page.
        if (*page == threatsPage)
            showUndoRedo(f, false);
    }
    f.control(QStringLiteral("picABack"))->show();
}

} // namespace

void newAnalyzeSession(frmMain &f)
{
    guarded([&f] {
        stopNarration();
        if (!askSaveBothStages(f))
            return;
        clearAnalye(f);
        f.control(QStringLiteral("fraBrainstorm"))->hide();
        for (const AnalyzePage &page : pages)
            f.control(QString::fromLatin1(page.box))->hide();
        f.control(QStringLiteral("fraAnalyze"))->show();
        f.control(QStringLiteral("picABack"))->hide();
        showUndoRedo(f, true);
        f.control<QListWidget>(QStringLiteral("lstFiles"))->clear();
    });
}

void quitAnalyze(frmMain &f)
{
    guarded([&f] {
        stopNarration();
        if (!askSaveAnalyze(f))
            return;
        f.control(QStringLiteral("fraAnalyze"))->hide();
        showUndoRedo(f, false);
    });
}

void analyzeNext(frmMain &f)
{
    guarded([&f] {
        stopNarration();
        stepForward(f, shownPage(f, true));
    });
}

void analyzeBack(frmMain &f)
{
    guarded([&f] {
        stopNarration();
        const std::optional<int> page = shownPage(f, false);
        if (!page)
            return;
        if (*page == strengthsPage) {
            pageBox(f, *page)->hide();
            f.control(QStringLiteral("picABack"))->hide();
            f.history.clearHistory();
            return;
        }
        if (*page == threatMappingPage)
            setNextCaption(f);
        changePage(f, page, *page - 1);
        if (*page == opportunityMappingPage)
            showUndoRedo(f, true);
    });
}

PendingAnswer offerAnalyzeAnswer(frmMain &f)
{
    const std::optional<int> page = shownPage(f, true);
    if (f.control(QStringLiteral("fraAnalyze"))->isHidden() || !page || !pages[*page].entryBox)
        return {};
    return PendingAnswer::offerStatement(f, entryBox(f, *page), pages[*page].add, &frmMain::analyzeChanged);
}

bool analyzePageShown(const frmMain &f) { return shownPage(f, true).has_value(); }

void showFirstAnalyzePage(frmMain &f)
{
    for (int page = 0; page < int(pages.size()); ++page)
        pageBox(f, page)->setVisible(page == strengthsPage);
    showUndoRedo(f, true);
}

} // namespace quennel
