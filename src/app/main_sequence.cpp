#include "app/main_sequence.h"

#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/running_copy.h"
#include "app/splash.h"
#include "files/question_labels.h"
#include "platform/platform.h"

#include <QDir>
#include <QPointer>

#include <exception>
#include <memory>

namespace quennel {
namespace {

// Held, not owned: a window left to static destruction would be destroyed inside exit(), which Qt calls
// when the display goes, after parts of Qt it needs are gone. Only unloadMainWindow destroys it.
QPointer<frmMain> theMainWindow;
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

// Names the lock file that stays in the way, what is known of its maker and why it cannot go.
QString startWithoutTheFolderQuestion(const ProgramFolderLock &lock)
{
    using modMain::appTitle;
    const QString problem = lock.holderPid() > 0
        ? QStringLiteral("The file \"%1\" was left by a copy of %2 that has ended (process %3), but it cannot be "
                         "removed: %4.")
              .arg(lock.lockFile(), appTitle, QString::number(lock.holderPid()), lock.removalFailure())
        : QStringLiteral("The file \"%1\" is in the way and cannot be taken over: %2.")
              .arg(lock.lockFile(), lock.removalFailure());
    return QStringLiteral("%1 %2 can start anyway, without keeping this folder for itself. Start %2 anyway?")
        .arg(problem, appTitle);
}

// Takes the program folder for this copy, asking the user where only they can tell; false when another
// copy keeps it (the user has been told, or chose to leave it).
bool claimProgramFolder()
{
    using namespace modMain;
    auto lock = std::make_unique<ProgramFolderLock>(joinPath(programFolder(), QStringLiteral("quennel.lock")));
    ProgramFolderLock::Verdict verdict = lock->claim();
    const int question = MsgStyle::YesNo | MsgStyle::Exclamation | MsgStyle::DefaultButton2;
    if (verdict == ProgramFolderLock::Verdict::MayBeRunning) {
        if (msgBox(startAnywayQuestion(*lock), question, appTitle) != MsgResult::Yes)
            return false;
        verdict = lock->takeOver();
        // The user has chosen to start already; a lock that cannot go leaves the folder unmarked.
        if (verdict == ProgramFolderLock::Verdict::CannotTakeOver)
            verdict = ProgramFolderLock::Verdict::Start;
    }
    if (verdict == ProgramFolderLock::Verdict::CannotTakeOver) {
        // Runs as in a folder that takes no lock, when the user wants it.
        if (msgBox(startWithoutTheFolderQuestion(*lock), question, appTitle) != MsgResult::Yes)
            return false;
        verdict = ProgramFolderLock::Verdict::Start;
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
        theMainWindow = new frmMain;
    return *theMainWindow;
}

void unloadMainWindow()
{
    delete theMainWindow;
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
