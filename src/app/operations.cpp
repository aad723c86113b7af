/*
 * Wires the main window's controls to the program's operations once the window is built. Skinned
 * buttons are bound by their design code, text boxes through key-press handlers, and labels
 * through click handlers. The plain buttons, the check box and the autosave timer go through Qt
 * signals. Every handler captures the window by reference. The signal connections use the window
 * as their context, so Qt drops them when the window is destroyed.
 */
#include "app/operations.h"

#include "app/about_box.h"
#include "app/brainstorm_links.h"
#include "app/label_click.h"
#include "app/main_window.h"
#include "app/print_questions.h"
#include "app/side_menu.h"
#include "files/autosave.h"
#include "files/open_files.h"
#include "files/remembered_paths.h"
#include "files/save_prompts.h"
#include "lists/analyze_statements.h"
#include "lists/brainstorm_statements.h"
#include "lists/history_buttons.h"
#include "lists/key_press.h"
#include "lists/list_drag_drop.h"
#include "reports/reports.h"
#include "stages/analyze_files.h"
#include "stages/analyze_stage.h"
#include "stages/brainstorm_stage.h"

#include <QCheckBox>
#include <QPushButton>

namespace quennel {

void connectOperations(frmMain &f)
{
    // Binds one skinned button, named by its Latin-1 design code, to an operation that is moved
    // into it.
    const auto on = [&f](const char *code, std::function<void()> operation) {
        f.button(QString::fromLatin1(code))->setOperation(std::move(operation));
    };

    // The overview narration needs no window, so this handler captures nothing.
    on("Overview", [] { showOverview(); });
    on("Quit", [&f] { quitProgram(f); });
    on("Print", [&f] { printQuestions(f); });
    on("Report", [&f] { showReportDialog(f); });
    on("About", [&f] { showAboutBox(f); });

    on("Brainstorm", [&f] { newBrainstormSession(f); });
    on("BNext", [&f] { brainstormNext(f); });
    on("BBack", [&f] { brainstormBack(f); });
    on("BQuit", [&f] { quitBrainstorm(f); });
    on("BOpen", [&f] { openBrainstormFile(f); });
    // The txtName handler takes the key by reference and passes no window, unlike the other text
    // boxes, which get the key by value.
    onKeyPress(f.control(QStringLiteral("txtName")), [](int &key) { txtName_KeyPress(key); });
    onClick(f.control(QStringLiteral("lblAddBModule")), [] { lblAddBModule_Click(); });
    onClick(f.control(QStringLiteral("lblDistribute")), [&f] { lblDistribute_Click(f); });

    on("BSAdd", [&f] { addBrainstormStrength(f); });
    on("BSEdit", [&f] { editBrainstormStrength(f); });
    on("BSRemove", [&f] { removeBrainstormStrength(f); });
    on("BWAdd", [&f] { addBrainstormWeakness(f); });
    on("BWEdit", [&f] { editBrainstormWeakness(f); });
    on("BWRemove", [&f] { removeBrainstormWeakness(f); });
    on("BOAdd", [&f] { addBrainstormOpportunity(f); });
    on("BOEdit", [&f] { editBrainstormOpportunity(f); });
    on("BORemove", [&f] { removeBrainstormOpportunity(f); });
    on("BTAdd", [&f] { addBrainstormThreat(f); });
    on("BTEdit", [&f] { editBrainstormThreat(f); });
    on("BTRemove", [&f] { removeBrainstormThreat(f); });
    // Each SWOT text box of the brainstorm stage, and below of the analyze stage, gets its own
    // handler together with the window.
    onKeyPress(f.control(QStringLiteral("txtStrength")), [&f](int key) { txtStrength_KeyPress(f, key); });
    onKeyPress(f.control(QStringLiteral("txtWeakness")), [&f](int key) { txtWeakness_KeyPress(f, key); });
    onKeyPress(f.control(QStringLiteral("txtOpportunity")), [&f](int key) { txtOpportunity_KeyPress(f, key); });
    onKeyPress(f.control(QStringLiteral("txtThreat")), [&f](int key) { txtThreat_KeyPress(f, key); });
    on("ASAdd", [&f] { addAnalyzeStrength(f); });
    on("ASEdit", [&f] { editAnalyzeStrength(f); });
    on("ASRemove", [&f] { removeAnalyzeStrength(f); });
    on("AWAdd", [&f] { addAnalyzeWeakness(f); });
    on("AWEdit", [&f] { editAnalyzeWeakness(f); });
    on("AWRemove", [&f] { removeAnalyzeWeakness(f); });
    on("AOAdd", [&f] { addAnalyzeOpportunity(f); });
    on("AOEdit", [&f] { editAnalyzeOpportunity(f); });
    on("AORemove", [&f] { removeAnalyzeOpportunity(f); });
    on("ATAdd", [&f] { addAnalyzeThreat(f); });
    on("ATEdit", [&f] { editAnalyzeThreat(f); });
    on("ATRemove", [&f] { removeAnalyzeThreat(f); });
    onKeyPress(f.control(QStringLiteral("txtAStrength")), [&f](int key) { txtAStrength_KeyPress(f, key); });
    onKeyPress(f.control(QStringLiteral("txtAWeakness")), [&f](int key) { txtAWeakness_KeyPress(f, key); });
    onKeyPress(f.control(QStringLiteral("txtAOpportunity")), [&f](int key) { txtAOpportunity_KeyPress(f, key); });
    onKeyPress(f.control(QStringLiteral("txtAThreat")), [&f](int key) { txtAThreat_KeyPress(f, key); });
    // Undo and redo are plain push buttons rather than skinned ones, so they are connected through
    // the clicked signal with the window as context.
    QObject::connect(f.control<QPushButton>(QStringLiteral("cmdUndo")), &QPushButton::clicked, &f,
                     [&f] { cmdUndo_Click(f); });
    QObject::connect(f.control<QPushButton>(QStringLiteral("cmdRedo")), &QPushButton::clicked, &f,
                     [&f] { cmdRedo_Click(f); });

    on("Analyze", [&f] { newAnalyzeSession(f); });
    on("ANext", [&f] { analyzeNext(f); });
    on("ABack", [&f] { analyzeBack(f); });
    on("AQuit", [&f] { quitAnalyze(f); });
    on("OAFile", [&f] { openAnalyzeFile(f); });
    // The analyze stage's file buttons call the brainstorm-file functions.
    on("AFAdd", [&f] { addBrainstormFile(f); });
    on("AFRemove", [&f] { removeBrainstormFile(f); });

    // Drag and drop between the lists and the reaction to window activation are wired by their own
    // modules on the same window.
    connectListDragDrop(f);
    watchActivation(f);
    // Only the timeout is routed here; the timer's interval and start are not set in this
    // function.
    QObject::connect(&f.TimerAutoSave, &QTimer::timeout, &f, [&f] { TimerAutoSave_Timer(f); });
    // The toggled value is dropped: chkMute_Click gets only the window and runs on both checking
    // and unchecking.
    QObject::connect(f.control<QCheckBox>(QStringLiteral("chkMute")), &QCheckBox::toggled, &f,
                     [&f] { chkMute_Click(f); });
}

} // namespace quennel
