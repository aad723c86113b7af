#pragma once

#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/brainstorm_file.h"
#include "lists/statement_keys.h"
#include "lists/statement_lists.h"
#include "support/test_platform.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace quennel::test {

// What one participant's brainstorm file holds.
struct Brainstorm {
    QString name;
    QString module;
    QStringList strengths;
    QStringList weaknesses;
    QStringList opportunities;
    QStringList threats;
};

// Writes a brainstorm file with the program's own writer.
inline void writeBrainstorm(const QString &path, const Brainstorm &content)
{
    StatementLists lists;
    KeyCounters keys;
    const auto fill = [&keys](StatementList &list, const char *letter, int icon, const QStringList &texts) {
        for (const QString &text : texts)
            list.add(keys.getNextKey(QString::fromLatin1(letter)), text, icon);
    };
    fill(lists.lvBStrength, "S", StrengthIcon, content.strengths);
    fill(lists.lvBWeakness, "W", WeaknessIcon, content.weaknesses);
    fill(lists.lvBOpportunity, "O", OpportunityIcon, content.opportunities);
    fill(lists.lvBThreat, "T", ThreatIcon, content.threats);
    QVERIFY(saveBrainstormData(path, false, lists, SessionControls{content.name, content.module, {}, {}}));
}

// The real main window over scripted services, shown offscreen, with the Analyze stage driven as a user
// drives it: by clicks on its skinned buttons and answers to its dialogs.
class AnalyzeWindow {
public:
    AnalyzeWindow()
        : env(std::make_unique<TestPlatform>())
    {
        modMain::appTitle = QStringLiteral("Quennel");
        modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
        modMain::dataFolder = env->documentsFolder();
        f = std::make_unique<frmMain>();
        f->show();
    }
    ~AnalyzeWindow()
    {
        f.reset();
        delete frmOverview::existing();
    }
    AnalyzeWindow(const AnalyzeWindow &) = delete;
    AnalyzeWindow &operator=(const AnalyzeWindow &) = delete;

    void click(const char *code) { QTest::mouseClick(f->button(QString::fromLatin1(code))->face(), Qt::LeftButton); }
    void next() { click("ANext"); }
    void back() { click("ABack"); }

    // Writes a brainstorm file in the scratch folder and returns its path.
    QString brainstorm(const QString &fileName, const Brainstorm &content) const
    {
        const QString path = env->scratch(fileName);
        writeBrainstorm(path, content);
        return path;
    }
    // Lists a file through Add and the file dialog.
    void addFile(const QString &path)
    {
        env->fileDialog.choose(path);
        click("AFAdd");
    }

    QListWidget *fileList() const { return f->control<QListWidget>(QStringLiteral("lstFiles")); }
    QStringList listedFiles() const
    {
        QStringList paths;
        for (int row = 0; row < fileList()->count(); ++row)
            paths.append(fileList()->item(row)->text());
        return paths;
    }

    // "none" with no stage shown, "files" on the file-list page, else the shown page box.
    QString page() const
    {
        if (f->control(QStringLiteral("fraAnalyze"))->isHidden())
            return QStringLiteral("none");
        for (const char *box : {"fraASSummary", "fraAWeakness", "fraAOpportunity", "fraAThreats",
                                "fraAnalyzeOpportunity", "fraAnalyzeThreat"})
            if (!f->control(QString::fromLatin1(box))->isHidden())
                return QString::fromLatin1(box);
        return QStringLiteral("files");
    }
    bool backShown() const { return !f->control(QStringLiteral("picABack"))->isHidden(); }
    bool undoRedoShown() const
    {
        const bool undo = !f->control(QStringLiteral("cmdUndo"))->isHidden();
        const bool redo = !f->control(QStringLiteral("cmdRedo"))->isHidden();
        return undo && redo;
    }
    bool undoRedoHidden() const
    {
        return f->control(QStringLiteral("cmdUndo"))->isHidden() && f->control(QStringLiteral("cmdRedo"))->isHidden();
    }
    bool historyEmpty() const
    {
        for (int slot = 0; slot < EditHistory::slotCount; ++slot)
            if (!f->history.undoHistory[slot].isEmpty() || !f->history.redoHistory[slot].isEmpty())
                return false;
        return true;
    }

    QString moviePath(const QString &movie) const
    {
        return modMain::joinPath(modMain::joinPath(modMain::programFolder(), QStringLiteral("Sounds")), movie);
    }
    // Puts every Analyze page movie in place.
    void installMovies() const
    {
        for (const char *movie : {"analyze_S.swf", "analyze_W.swf", "analyze_O.swf", "analyze_T.swf",
                                  "analyze_OM.swf", "analyze_TM.swf"})
            writeFile(moviePath(QString::fromLatin1(movie)), "movie");
    }

    std::unique_ptr<TestPlatform> env;
    std::unique_ptr<frmMain> f;
};

} // namespace quennel::test
