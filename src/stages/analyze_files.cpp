#include "stages/analyze_files.h"

#include "app/main_window.h"
#include "app/mod_main.h"
#include "files/brainstorm_file.h"
#include "files/file_choices.h"
#include "files/save_prompts.h"
#include "files/session_files.h"
#include "platform/platform.h"
#include "stages/mapping_pages.h"

#include <QListWidget>

namespace quennel {
namespace {

QListWidget *fileList(const frmMain &f) { return f.control<QListWidget>(QStringLiteral("lstFiles")); }

bool isListed(const QListWidget &files, const QString &path)
{
    for (int row = 0; row < files.count(); ++row) {
        if (files.item(row)->text() == path)
            return true;
    }
    return false;
}

void showCritical(const QString &text) { msgBox(text, MsgStyle::Critical, modMain::appTitle); }

} // namespace

void addBrainstormFile(frmMain &f)
{
    f.cd.InitDir = f.lastBrainstormPath;
    f.cd.Filter = fileChoices::brainstormFilter;
    f.cd.FileName.clear();
    if (!f.cd.ShowOpen() || !modMain::fileExists(f.cd.FileName))
        return;
    const QString path = f.cd.FileName;
    platform().settings->saveSetting(fileChoices::lastBrainstormSetting, path);
    f.lastBrainstormPath = path;
    QListWidget *files = fileList(f);
    if (isListed(*files, path)) {
        showCritical(QStringLiteral("File already added."));
        return;
    }
    files->addItem(path);
}

void removeBrainstormFile(frmMain &f)
{
    QListWidget *files = fileList(f);
    const QList<QListWidgetItem *> selected = files->selectedItems();
    if (selected.isEmpty())
        return;
    delete selected.first();
    // The list would pass the selection and the current row on to a neighbour: the next Remove would
    // take it without the user having picked it, and it would look picked.
    files->selectionModel()->clear();
}

void clearAnalye(frmMain &f)
{
    clearAnalyzeLists(f.lists);
    f.button(QStringLiteral("ANext"))->setCaption(QStringLiteral("Next>>"));
    f.analyzeChanged = false;
    f.cd.Filter = fileChoices::brainstormFilter;
    f.history.clearHistory();
    f.keys.resetKeys();
}

bool mergeBrainstormFiles(frmMain &f)
{
    QListWidget *files = fileList(f);
    if (files->count() == 0) {
        showCritical(QStringLiteral("No brainstorm files opened for analyze."));
        return false;
    }
    // The merge replaces the whole analysis: offer to save changes made to it since the last merge or open.
    if (f.analyzeChanged && !askSaveAnalyze(f))
        return false;
    clearAnalye(f);
    QStringList missing;
    QStringList withoutSession;
    for (int row = 0; row < files->count(); ++row) {
        const QString path = files->item(row)->text();
        if (!modMain::fileExists(path)) {
            missing.append(path);
            continue;
        }
        if (holdsNoBrainstormBlock(path)) {
            withoutSession.append(path);
            continue;
        }
        loadBrainstormData(f, path, QStringLiteral("AZ"), false);
    }
    if (missing.size() == files->count()) {
        showCritical(QStringLiteral("Brainstorming files does not exists."));
        files->clear();
        return false;
    }
    buildMappingPages(f.lists);
    // Their authors' statements are not in the analysis; the user should know whose are missing.
    if (!missing.isEmpty())
        showCritical(QStringLiteral("These brainstorm files were not found and are left out of the analysis:\n")
                     + missing.join(u'\n'));
    // A file of another kind, or in a form the program cannot read, would add nothing without a word.
    if (!withoutSession.isEmpty())
        showCritical(QStringLiteral("These files hold no brainstorm session and are left out of the analysis:\n")
                     + withoutSession.join(u'\n'));
    return true;
}

bool analysisWithoutFiles(const frmMain &f) { return fileList(f)->count() == 0 && holdsAnalysis(f.lists); }

} // namespace quennel
