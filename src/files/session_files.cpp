/*
 * Connects the main window to the session file readers and writers. Saving gathers the name box
 * text, the chosen module and, when asked, the code of the page on screen into SessionControls,
 * and passes them with the window's lists. Loading hands the lists, key counters and a copy of
 * those controls to the reader. It then puts back the name, the module button and the pages the
 * reader asks to show. Every read goes through readIntoWindow, so even a read that throws shows
 * what it got.
 */
#include "files/session_files.h"

#include "app/main_window.h"
#include "files/analyze_file.h"
#include "files/brainstorm_file.h"
#include "lists/whole_text.h"

#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <span>

namespace quennel {
namespace {

// A step code as the session files write it, and the object name of the page it stands for.
struct StepPage {
    const char16_t *code;
    const char16_t *page;
};

constexpr std::array<StepPage, 4> brainstormPages = {
    {{u"ST", u"fraStrength"}, {u"WE", u"fraWeakness"}, {u"OP", u"fraOpportunity"}, {u"TH", u"fraThreats"}}};

constexpr std::array<StepPage, 6> analyzePages = {{{u"ST", u"fraASSummary"},
                                                   {u"WE", u"fraAWeakness"},
                                                   {u"OP", u"fraAOpportunity"},
                                                   {u"TH", u"fraAThreats"},
                                                   {u"AO", u"fraAnalyzeOpportunity"},
                                                   {u"AT", u"fraAnalyzeThreat"}}};

QWidget *page(const frmMain &f, const StepPage &step)
{
    return f.control(QString::fromUtf16(step.page));
}

// The code of the last page shown, in the table's order; "" when none is.
QString stepCode(const frmMain &f, std::span<const StepPage> pages)
{
    QString code;
    for (const StepPage &step : pages) {
        // A visible page later in the table wins: with fraStrength and fraOpportunity both shown,
        // the code is "OP".
        if (!page(f, step)->isHidden())
            code = QString::fromUtf16(step.code);
    }
    return code;
}

QLineEdit *nameBox(const frmMain &f)
{
    return f.control<QLineEdit>(QStringLiteral("txtName"));
}

SessionControls controlsOf(const frmMain &f)
{
    // stepCode is filled only by a save that asks for its step, and pagesToShow only by a read.
    return {nameBox(f)->text(), f.moduleCode(), {}, {}};
}

// Puts what a read found into the window.
void applyRead(frmMain &f, const SessionControls &before, const SessionControls &read,
               std::span<const StepPage> pages)
{
    // Only values the read changed are put back, so an unchanged name box or module button is not
    // set again; the button is the one named "opt" plus the code.
    if (read.name != before.name)
        putWholeText(nameBox(f), read.name);
    if (read.moduleCode != before.moduleCode)
        f.control<QRadioButton>(QStringLiteral("opt") + read.moduleCode)->setChecked(true);
    // Pages are only shown here, never hidden, and a code with no page in the table is skipped.
    for (const QString &code : read.pagesToShow) {
        for (const StepPage &step : pages) {
            if (code == step.code)
                page(f, step)->show();
        }
    }
}

// A read that fails part-way keeps what it has read so far, in the window too.
template <class Read>
void readIntoWindow(frmMain &f, std::span<const StepPage> pages, Read read)
{
    const SessionControls before = controlsOf(f);
    SessionControls controls = before;
    try {
        read(controls);
    } catch (...) {
        applyRead(f, before, controls, pages);
        throw;
    }
    applyRead(f, before, controls, pages);
}

} // namespace

WriteResult saveBrainstormData(frmMain &f, const QString &fileName, bool withStep)
{
    SessionControls controls = controlsOf(f);
    if (withStep)
        controls.stepCode = stepCode(f, brainstormPages);
    return saveBrainstormData(fileName, withStep, f.lists, controls);
}

void loadBrainstormData(frmMain &f, const QString &fileName, const QString &target, bool restoreStep)
{
    readIntoWindow(f, brainstormPages, [&](SessionControls &controls) {
        loadBrainstormData(fileName, target, restoreStep, f.lists, f.keys, controls);
    });
}

WriteResult saveAnalyzeData(frmMain &f, const QString &fileName, bool withStep)
{
    SessionControls controls = controlsOf(f);
    if (withStep)
        controls.stepCode = stepCode(f, analyzePages);
    return saveAnalyzeData(fileName, withStep, f.lists, controls);
}

void loadAnalyzeData(frmMain &f, const QString &fileName, bool restoreStep)
{
    readIntoWindow(f, analyzePages, [&](SessionControls &controls) {
        loadAnalyzeData(fileName, restoreStep, f.lists, f.keys, controls);
    });
}

} // namespace quennel
