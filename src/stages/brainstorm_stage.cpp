/*
 * Runs the Brainstorm stage as a wizard. A first page takes the user's name and module choice.
 * Then come the four quadrant pages, each stepping through its module's questions one Next at a
 * time, and a save step follows the last threat question. The pages table ties each page index to
 * its widgets, its question list and count in modMain::moduleQuestions, its narration mark on
 * frmMain and its add function, so every step works from an index alone. Next and Back share
 * frmMain's questionNumber, lastQuestionShown and history, and find the page on screen from which
 * quadrant page is not hidden; with all four hidden, the first page is on screen.
 */
#include "stages/brainstorm_stage.h"

#include "app/app_error.h"
#include "app/controls.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/file_choices.h"
#include "files/question_files.h"
#include "files/save_prompts.h"
#include "lists/statement_text.h"
#include "lists/brainstorm_statements.h"
#include "lists/whole_text.h"
#include "platform/platform.h"
#include "stages/narration_movies.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <optional>

namespace quennel {
namespace {

// One quadrant page of the stage and everything that belongs to it.
struct BrainstormPage {
    const char *page;
    const char *questionLabel;
    const char *answerBox;
    // Member pointers into ModuleQuestions, always read through modMain::moduleQuestions, so
    // whichever module's questions were loaded last are the ones shown.
    QStringList ModuleQuestions::*questions;
    int ModuleQuestions::*questionCount;
    // The highest question number whose narration Next has played on this page;
    // newBrainstormSession sets every mark back to 0.
    qint16 frmMain::*narrationMark;
    void (*add)(frmMain &);
};

// In page order: the first page comes before strengths, the save step after threats.
const std::array<BrainstormPage, 4> pages = {{
    {"fraStrength", "lblSQuestion", "txtStrength", &ModuleQuestions::strengthQuestions,
     &ModuleQuestions::strengthQuestionCount, &frmMain::strengthNarrationMark, &addBrainstormStrength},
    {"fraWeakness", "lblWQuestion", "txtWeakness", &ModuleQuestions::weaknessQuestions,
     &ModuleQuestions::weaknessQuestionCount, &frmMain::weaknessNarrationMark, &addBrainstormWeakness},
    {"fraOpportunity", "lblOQuestion", "txtOpportunity", &ModuleQuestions::opportunityQuestions,
     &ModuleQuestions::opportunityQuestionCount, &frmMain::opportunityNarrationMark, &addBrainstormOpportunity},
    {"fraThreats", "lblTQuestion", "txtThreat", &ModuleQuestions::threatQuestions,
     &ModuleQuestions::threatQuestionCount, &frmMain::threatNarrationMark, &addBrainstormThreat},
}};

// Back from question 1 of strengthsPage returns to the first page, and reaching the last question
// of threatsPage turns Next into the save step.
constexpr int strengthsPage = 0;
constexpr int threatsPage = 3;

const QString saveToolTip = QStringLiteral("Browse to the location you would like to save this file.");
// The five module option buttons; enableModuleOptions switches them all together and
// clearBrainstorm unchecks them all.
const std::array<const char *, 5> moduleOptions = {"optGBS", "optHRP", "optMP", "optPSD", "optSBD"};

QWidget *pageBox(const frmMain &f, int page) { return f.control(QString::fromLatin1(pages[page].page)); }

QLineEdit *answerBox(const frmMain &f, int page)
{
    return f.control<QLineEdit>(QString::fromLatin1(pages[page].answerBox));
}

// The page on screen: the first quadrant page whose own shown flag is set.
std::optional<int> currentPage(const frmMain &f)
{
    for (int page = 0; page < int(pages.size()); ++page)
        if (!pageBox(f, page)->isHidden())
            return page;
    return std::nullopt;
}

int questionCount(int page) { return modMain::moduleQuestions.*(pages[page].questionCount); }

void showQuestion(frmMain &f, int page, int number)
{
    const QStringList &questions = modMain::moduleQuestions.*(pages[page].questions);
    // Question numbers are 1-based; QList::value gives an empty string for a number outside the
    // list, so a page with no questions shows an empty label.
    f.control<QLabel>(QString::fromLatin1(pages[page].questionLabel))->setText(questions.value(number - 1));
}

bool soundOn(const frmMain &f) { return !f.control<QCheckBox>(QStringLiteral("chkMute"))->isChecked(); }

// A question's narration plays the first time Next reaches it with sound on.
void nextCue(frmMain &f, const QString &module, int page, int number)
{
    // Example: with the mark at 2, Next reaching question 2 again plays nothing, while question 3
    // plays and moves the mark to 3. The mark moves only with sound on, so a question first
    // reached while muted still narrates when Next reaches it again unmuted.
    qint16 &mark = f.*(pages[page].narrationMark);
    if (!soundOn(f) || mark >= number)
        return;
    const QString movie = narrationMovie(brainstormMovieName(module, page, number));
    if (modMain::fileExists(movie))
        playNarration(movie);
    mark = static_cast<qint16>(number);
}

// Back plays a question's narration every time it shows the question.
void backCue(frmMain &f, const QString &module, int page, int number)
{
    if (!soundOn(f))
        return;
    const QString movie = narrationMovie(brainstormMovieName(module, page, number));
    if (modMain::fileExists(movie))
        playNarration(movie);
}

void setNextToolTip(frmMain &f, const QString &toolTip)
{
    SkinnedButton *next = f.button(QStringLiteral("BNext"));
    next->label()->setToolTip(toolTip);
    next->face()->setToolTip(toolTip);
}

void markLastQuestion(frmMain &f, int page)
{
    f.lastQuestionShown = true;
    if (page == threatsPage) {
        f.button(QStringLiteral("BNext"))->setCaption(QStringLiteral("Save..."));
        setNextToolTip(f, saveToolTip);
    }
}

void enterPageForwards(frmMain &f, const QString &module, int page, std::optional<int> leaving)
{
    // Cleared before the one-question check below, so a last-question flag left by the page being
    // left does not carry over.
    f.lastQuestionShown = false;
    if (leaving)
        pageBox(f, *leaving)->hide();
    QWidget *box = pageBox(f, page);
    box->show();
    // Undo history belongs to one page, so entering another starts it afresh.
    f.history.clearHistory();
    box->move(0, 0);
    f.questionNumber = 1;
    showQuestion(f, page, 1);
    nextCue(f, module, page, 1);
    // With a single question, question 1 is already the last, so the next click leaves the page,
    // or saves on threatsPage.
    if (questionCount(page) == 1)
        markLastQuestion(f, page);
}

// False when the first page's checks or the questions stop the click.
bool leaveFirstPage(frmMain &f, const QString &module)
{
    auto *name = f.control<QLineEdit>(QStringLiteral("txtName"));
    // A name made only of spaces counts as empty.
    if (trimSpaces(name->text()).isEmpty()) {
        msgBox(QStringLiteral("Please enter your name."), MsgStyle::Critical, modMain::appTitle);
        name->setFocus();
        return false;
    }
    // An empty module code is reported to the user as no analysis type selected.
    if (module.isEmpty()) {
        msgBox(QStringLiteral("Please select any Vorx analysis type."), MsgStyle::Critical, modMain::appTitle);
        return false;
    }
    if (!loadQuestionsOfModule(f, module))
        return false;
    enterPageForwards(f, module, strengthsPage, std::nullopt);
    return true;
}

// False when a cancelled or failed save stops the click.
bool stepForward(frmMain &f, const QString &module, int page)
{
    // The typed answer is offered for adding before the question or page changes, so it is taken
    // as an answer to the question it was typed under.
    PendingAnswer::offer(f, answerBox(f, page), pages[page].add, &frmMain::brainstormChanged);

    const int number = f.questionNumber;
    const int count = questionCount(page);
    // Example with count 3: at question 1, 1 < 2 moves to 2; at 2, 2 == 2 moves to 3 and marks it
    // last; at 3 with the flag set, the click leaves the page, or saves on threatsPage.
    if (number < count - 1) {
        f.questionNumber = static_cast<qint16>(number + 1);
        showQuestion(f, page, number + 1);
        nextCue(f, module, page, number + 1);
    } else if (number == count - 1 && !f.lastQuestionShown) {
        f.questionNumber = static_cast<qint16>(count);
        showQuestion(f, page, count);
        nextCue(f, module, page, count);
        markLastQuestion(f, page);
    } else if (f.lastQuestionShown) {
        if (page != threatsPage) {
            enterPageForwards(f, module, page + 1, page);
        } else {
            // A cancelled or failed save leaves the caption, tooltip and flag as they were, so the
            // next Next tries the save again.
            if (!saveBrainstormFile(f))
                return false;
            setNextToolTip(f, QString());
            // With the flag cleared after a save, further Next clicks on the last threat question
            // match none of the three branches and change nothing.
            f.lastQuestionShown = false;
            f.history.clearHistory();
        }
    }
    return true;
}

} // namespace

void brainstormNext(frmMain &f)
{
    guarded([&] {
        stopNarration();
        // Lowercased once here for the narration file names and for question loading on the first
        // page.
        const QString module = f.moduleCode().toLower();
        if (const std::optional<int> page = currentPage(f)) {
            if (!stepForward(f, module, *page))
                return;
        } else if (!leaveFirstPage(f, module)) {
            return;
        }
        // Back is shown after any step that was not stopped, including a move between questions of
        // one page.
        f.control(QStringLiteral("picBBack"))->show();
    });
}

void brainstormBack(frmMain &f)
{
    guarded([&] {
        const QString module = f.moduleCode().toLower();
        stopNarration();
        // The save tooltip goes on every Back, on any page; markLastQuestion sets it again when
        // Next reaches the last threat question.
        setNextToolTip(f, QString());
        const std::optional<int> current = currentPage(f);
        if (!current)
            return;
        const int page = *current;
        if (f.questionNumber > 0) {
            f.lastQuestionShown = false;
            --f.questionNumber;
            // Stepping back past question 1 leaves the page: from strengths to the first page,
            // otherwise to the previous page's last question with the last-question flag set, so
            // the next Next goes straight on to this page again.
            if (f.questionNumber == 0) {
                if (page == strengthsPage) {
                    pageBox(f, page)->hide();
                    f.control(QStringLiteral("picBBack"))->hide();
                    f.history.clearHistory();
                } else {
                    const int previous = page - 1;
                    pageBox(f, page)->hide();
                    pageBox(f, previous)->show();
                    f.history.clearHistory();
                    f.questionNumber = static_cast<qint16>(questionCount(previous));
                    f.lastQuestionShown = true;
                    showQuestion(f, previous, f.questionNumber);
                    backCue(f, module, previous, f.questionNumber);
                }
            } else {
                showQuestion(f, page, f.questionNumber);
                backCue(f, module, page, f.questionNumber);
            }
        }
        // Any Back on the threats page leaves its last question, so the "Save..." caption set by
        // markLastQuestion is undone.
        if (page == threatsPage)
            f.button(QStringLiteral("BNext"))->setCaption(QStringLiteral("Next>>"));
    });
}

bool loadQuestionsOfModule(frmMain &f, const QString &module)
{
    // On failure the user is told the module by its display name, and leaveFirstPage stops the
    // click.
    if (loadModuleQuestions(module.toLower()))
        return true;
    const QString name = f.moduleName(module);
    msgBox(QStringLiteral("The questions of the %1 module are missing. Use \"Add New Brainstorming Modules\" to "
                          "get them, or choose another module.")
               .arg(name),
           MsgStyle::Critical, modMain::appTitle);
    return false;
}

void enableModuleOptions(frmMain &f, bool enabled)
{
    for (const char *option : moduleOptions)
        f.control(QString::fromLatin1(option))->setEnabled(enabled);
}

void showFirstQuestions(frmMain &f)
{
    // Every page with questions gets its first one in its label, so whichever page is then entered
    // shows question 1.
    f.questionNumber = 1;
    for (int page = 0; page < int(pages.size()); ++page)
        if (questionCount(page) > 0)
            showQuestion(f, page, 1);
    const std::optional<int> current = currentPage(f);
    // Only the page on screen is marked; with none on screen nothing is marked.
    if (current && questionCount(*current) == 1)
        markLastQuestion(f, *current);
}

void newBrainstormSession(frmMain &f)
{
    guarded([&] {
        stopNarration();
        if (!askSaveBothStages(f))
            return;
        clearBrainstorm(f);
        for (const char *name : {"fraAnalyze", "fraStrength", "fraWeakness", "fraOpportunity", "fraThreats"})
            f.control(QString::fromLatin1(name))->hide();
        f.control(QStringLiteral("fraBrainstorm"))->show();
        f.control(QStringLiteral("picBBack"))->hide();
        f.control(QStringLiteral("cmdUndo"))->show();
        f.control(QStringLiteral("cmdRedo"))->show();
        enableModuleOptions(f, true);
        // Reset so each question narrates again the first time Next reaches it in the new session.
        f.strengthNarrationMark = f.weaknessNarrationMark = f.opportunityNarrationMark = f.threatNarrationMark = 0;
        f.control(QStringLiteral("txtName"))->setFocus();
    });
}

void clearBrainstorm(frmMain &f)
{
    putWholeText(f.control<QLineEdit>(QStringLiteral("txtName")), QString());
    for (const char *name : moduleOptions) {
        // Exclusive options refuse to leave the group with none selected.
        auto *option = f.control<QRadioButton>(QString::fromLatin1(name));
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    const std::array<StatementList *, 4> lists = {&f.lists.lvBStrength, &f.lists.lvBWeakness,
                                                  &f.lists.lvBOpportunity, &f.lists.lvBThreat};
    // lists is in the same order as pages, so one index clears a page's answer box and its
    // statement list together.
    for (size_t page = 0; page < pages.size(); ++page) {
        f.control<QLineEdit>(QString::fromLatin1(pages[page].answerBox))->clear();
        lists[page]->clear();
    }
    f.button(QStringLiteral("BNext"))->setCaption(QStringLiteral("Next>>"));
    // The cleared stage counts as unchanged, and the file dialog goes back to brainstorm files.
    f.brainstormChanged = false;
    f.cd.Filter = fileChoices::brainstormFilter;
    f.history.clearHistory();
    f.keys.resetKeys();
}

void quitBrainstorm(frmMain &f)
{
    stopNarration();
    if (!askSaveBrainstorm(f))
        return;
    f.control(QStringLiteral("fraBrainstorm"))->hide();
    f.control(QStringLiteral("cmdUndo"))->hide();
    f.control(QStringLiteral("cmdRedo"))->hide();
}

PendingAnswer offerBrainstormAnswer(frmMain &f)
{
    // Nothing is offered when the stage is hidden or its first page is on screen, as neither has
    // an answer box.
    const std::optional<int> page = currentPage(f);
    if (f.control(QStringLiteral("fraBrainstorm"))->isHidden() || !page)
        return {};
    return PendingAnswer::offerStatement(f, answerBox(f, *page), pages[*page].add, &frmMain::brainstormChanged);
}

void txtName_KeyPress(int &keyAscii)
{
    // Setting keyAscii to 0 in place drops a character listed in refusedNameCharacters; every
    // other key passes unchanged.
    if (refusedNameCharacters.contains(QChar(keyAscii)))
        keyAscii = 0;
}

} // namespace quennel
