#include "app/main_sequence.h"

#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/running_copy.h"
#include "app/splash.h"
#include "files/question_labels.h"
#include "platform/platform.h"

#include <QDir>

#include <exception>
#include <memory>

namespace quennel {
namespace {

std::unique_ptr<frmMain> theMainWindow;
std::unique_ptr<ProgramFolderLock> folderLock;

// Start-up carries on past any step that fails, without a word.
template <class Step>
void ignoringFailure(Step step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
}

// Names the lock file, so that the user can see to it, and who it says holds the folder.
QString startAnywayQuestion(const ProgramFolderLock &lock)
{
    using modMain::appTitle;
    if (!lock.holderHost().isEmpty())
        return QStringLiteral("%1 may already be running from this folder on the computer \"%2\": the file \"%3\" "
                              "says so. If it is not running there, you can start anyway and take the folder over. "
                              "Start %1 anyway?")
            .arg(appTitle, lock.holderHost(), lock.lockFile());
    return QStringLiteral("%1 may already be running from this folder: the file \"%2\" names process %3, which is "
                          "running but may be another program or a copy started from another folder. If no copy "
                          "runs from this folder, you can start anyway and take the folder over. Start %1 anyway?")
        .arg(appTitle, lock.lockFile(), QString::number(lock.holderPid()));
}

// Takes the program folder for this copy, asking the user where only they can tell; false when another
// copy keeps it (the user has been told, or chose to leave it).
bool claimProgramFolder()
{
    using namespace modMain;
    auto lock = std::make_unique<ProgramFolderLock>(joinPath(programFolder(), QStringLiteral("quennel.lock")));
    ProgramFolderLock::Verdict verdict = lock->claim();
    if (verdict == ProgramFolderLock::Verdict::MayBeRunning) {
        const int style = MsgStyle::YesNo | MsgStyle::Exclamation | MsgStyle::DefaultButton2;
        if (msgBox(startAnywayQuestion(*lock), style, appTitle) != MsgResult::Yes)
            return false;
        verdict = lock->takeOver();
    }
    if (verdict == ProgramFolderLock::Verdict::AlreadyRunning) {
        msgBox(QStringLiteral("%1 is already running from this folder. Please go on in the copy that is running, "
                              "or close it before you start %1 again.")
                   .arg(appTitle),
               MsgStyle::Exclamation, appTitle);
        return false;
    }
    folderLock = std::move(lock);
    return true;
}

} // namespace

frmMain &mainWindow()
{
    if (!theMainWindow)
        theMainWindow = std::make_unique<frmMain>();
    return *theMainWindow;
}

void unloadMainWindow()
{
    theMainWindow.reset();
    folderLock.reset();
}

bool Main()
{
    using namespace modMain;
    appTitle = QStringLiteral("Quennel");
    historyFieldSeparator = QStringLiteral("<<!~!>>");
    // Before anything reads the autosave files: they belong to the copy that holds the folder.
    if (!claimProgramFolder())
        return false;
    const QString myVorx = QStringLiteral("My Vorx");

    ignoringFailure([] {
        if (!folderExists(systemFolder()))
            QDir().mkdir(systemFolder());
    });
    // The main window owns the documents-folder query, so asking for the folder loads the window,
    // still hidden, before anything else uses the documents folder.
    ignoringFailure([&] {
        mainWindow();
        // The desktop may name a documents folder it has not made yet.
        if (!folderExists(joinPath(getDocumentsFolder(), myVorx)))
            QDir().mkpath(joinPath(getDocumentsFolder(), myVorx));
    });
    ignoringFailure([&] { dataFolder = joinPath(getDocumentsFolder(), myVorx); });
    ignoringFailure([] {
        frmSplash splash;
        splash.exec();
    });
    ignoringFailure([] { loadAnalyzeQuestions(mainWindow()); });
    ignoringFailure([] { mainWindow().show(); });
    return true;
}

} // namespace quennel
