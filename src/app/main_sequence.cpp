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

// Start-up carries on past any step that fails, without a word.
template <class Step>
void ignoringFailure(Step step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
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
    releaseProgramFolder();
}

bool Main()
{
    using namespace modMain;
    appTitle = QStringLiteral("Quennel");
    historyFieldSeparator = QStringLiteral("<<!~!>>");
    // Before anything reads the autosave files: they belong to the copy that holds the folder.
    if (!claimProgramFolder()) {
        msgBox(QStringLiteral("%1 is already running from this folder. Please go on in the copy that is running, "
                              "or close it before you start %1 again.")
                   .arg(appTitle),
               MsgStyle::Exclamation, appTitle);
        return false;
    }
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
