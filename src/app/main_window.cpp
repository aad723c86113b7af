/*
 * Builds the main window from the design tables: its background picture, plain controls, skinned
 * buttons, statement list views and undo/redo buttons, all filed by name in m_controls. The
 * constructor then stacks the pages and sets up the autosave timer. Form_Load runs last: it fits
 * the layout to large fonts, shows the module options whose question files exist, starts autosave
 * and recovers autosaved work. Closing the window goes through Form_Unload, which may refuse when
 * the user cancels a save question.
 */
#include "app/main_window.h"

#include "app/app_error.h"
#include "app/fit_to_large_fonts.h"
#include "app/main_window_design.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "app/on_screen.h"
#include "app/operations.h"
#include "files/autosave.h"
#include "files/save_prompts.h"
#include "lists/statement_list_view.h"
#include "platform/platform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace quennel {
namespace {

// Ties a module's option control to the question file whose presence in the program folder makes
// showModuleOptions show it.
struct ModuleOption {
    const char *option;
    const char *questionFile;
};

// Listed top to bottom, as showModuleOptions stacks them: optGBS first, from whose place the
// others are set, and optHRP last.
constexpr std::array<ModuleOption, 5> moduleOptions = {{{"optGBS", "gbsquestions.txt"},
                                                        {"optMP", "mpquestions.txt"},
                                                        {"optSBD", "sbdquestions.txt"},
                                                        {"optPSD", "psdquestions.txt"},
                                                        {"optHRP", "hrpquestions.txt"}}};

// The design's spacing between consecutive module options, such as optGBS at 3840 and optMP at
// 4200.
constexpr int moduleOptionStep = 360;

// The whole number nearest to v; a half goes to the even number.
int roundHalfToEven(double v)
{
    // Traced: 2.5 has floor 2, which is even, so it gives 2; 3.5 gives 4; -0.5 has floor -1, which
    // is odd, so it gives 0.
    const double below = std::floor(v);
    const double fraction = v - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        return static_cast<int>(below) + 1;
    return static_cast<int>(below);
}

} // namespace

// The flags give a title bar with system menu, minimize and close buttons, and ask Windows for a
// fixed-size frame.
frmMain::frmMain(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_twipsPerPixel(platform().desktop->twipsPerPixel())
    , m_faces(ButtonFaces::fromResources())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(QIcon(QStringLiteral(":/program_icon_256.png")));
    sizeWindowInTwips(this, QSizeF(mainDesign::clientWidthTwips, mainDesign::clientHeightTwips), m_twipsPerPixel);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(14, 98, 148));
    setPalette(background);
    setAutoFillBackground(true);

    // buildControls must run first: buttons and list views take their parents from the pages it
    // puts into m_controls, and the raise loops below need every listed name already built.
    buildControls();
    buildButtons();
    buildListViews();
    buildUndoRedo();
    // The pages cover their stage's first page, buttons included; stage bars and banners show over
    // whichever page is visible.
    for (const char *name : mainDesign::pages())
        m_controls.value(QString::fromLatin1(name))->raise();
    // Raised after the pages, so each banner and stage-bar container ends above every page in its
    // stage container.
    for (const char *name : mainDesign::inFrontOfPages())
        m_controls.value(QString::fromLatin1(name))->raise();

    TimerAutoSave.setObjectName(QStringLiteral("TimerAutoSave"));
    // The interval is thirty seconds; Form_Load starts the timer.
    TimerAutoSave.setInterval(30000);

    connectOperations(*this);
    keepOnScreen(*this);
    // Runs last, once every control exists and is connected, because it fits and shows controls
    // and may recover autosaved content into the lists.
    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::buildControls()
{
    // Created before every other child, so as the earliest sibling it sits beneath them all. It
    // covers the window at design size until Form_Load resizes it after the fit.
    auto *backgroundPicture = new PictureBox(this);
    backgroundPicture->setObjectName(QStringLiteral("picBackground"));
    backgroundPicture->setPicture(QPixmap(QString::fromLatin1(mainDesign::backgroundPictureFile)));
    backgroundPicture->setGeometry(rect());

    ControlBuilder builder(*this, m_twipsPerPixel);
    builder.build(mainDesign::controls());
    m_controls = builder.controls();

    // Hidden at start: the stage containers, their pages and the module choices.
    static constexpr std::array hiddenAtStart = {
        "imgBtnSNormal", "imgBtnSDown", "imgBtnLDown", "imgBtnLNormal", "fraBrainstorm", "fraAnalyze",
        "fraThreats", "fraOpportunity", "fraStrength", "fraWeakness", "fraAnalyzeThreat",
        "fraAnalyzeOpportunity", "fraAOpportunity", "fraASSummary", "fraAThreats", "fraAWeakness",
        "optHRP", "optPSD", "optSBD", "optMP", "optGBS"};
    // Every name here must already be in m_controls, because value() gives nullptr for an unknown
    // name.
    for (const char *name : hiddenAtStart)
        m_controls.value(QString::fromLatin1(name))->hide();

    // The check box fills its background with the window's own blue.
    auto *mute = control<QCheckBox>(QStringLiteral("chkMute"));
    QPalette mutePalette = mute->palette();
    mutePalette.setColor(QPalette::Window, QColor(14, 98, 148));
    mute->setPalette(mutePalette);
    mute->setAutoFillBackground(true);
}

void frmMain::buildButtons()
{
    for (const mainDesign::ButtonSpec &spec : mainDesign::buttons()) {
        SkinnedButton::Design design;
        design.code = QString::fromLatin1(spec.code);
        design.size = spec.size;
        design.faceTwips = spec.faceTwips;
        design.caption = QString::fromUtf8(spec.caption);
        design.toolTip = QString::fromUtf8(spec.toolTip);
        design.containerName = QString::fromLatin1(spec.ownContainer);
        design.containerTwips = spec.ownContainerTwips;
        // An empty container name places the button straight on the window; otherwise the named
        // control, built by buildControls, becomes its parent.
        QWidget *parent = *spec.container ? m_controls.value(QString::fromLatin1(spec.container)) : this;
        auto *button = new SkinnedButton(design, parent, m_faces, m_twipsPerPixel);
        m_buttons.insert(design.code, button);
        // A button may have no container of its own, so null parts are skipped. The other parts
        // are filed under their object names, so that the fit and control() can find them.
        const std::array<QWidget *, 3> parts = {button->container(), button->face(), button->label()};
        for (QWidget *part : parts)
            if (part)
                m_controls.insert(part->objectName(), part);
    }
}

void frmMain::buildListViews()
{
    for (const mainDesign::ListViewSpec &spec : mainDesign::listViews()) {
        // The model is looked up by the view's design name, so each list view's name must also
        // name a list in lists.
        StatementList *model = lists.byName(QString::fromLatin1(spec.name));
        auto *view = new StatementListView(*model, m_controls.value(QString::fromLatin1(spec.page)));
        placeInTwips(view, spec.twips, m_twipsPerPixel);
        // A sub-item column gets width 0: present, but not shown.
        QList<int> widths{spec.textColumnTwips};
        if (spec.hasSubItemColumn)
            widths.append(0);
        view->setColumnWidthsTwips(widths, m_twipsPerPixel);
        // A list emptied for new content, an opened file's or a merge's, shows it from its start, not
        // where the old content had been scrolled to.
        connect(model, &QAbstractItemModel::modelReset, view, [view] {
            view->scrollToTop();
            view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
        });
        m_controls.insert(view->objectName(), view);
    }
}

void frmMain::buildUndoRedo()
{
    // Undo and redo sit on the window itself, outside the design tables, at 800 by 625 twips each.
    const struct {
        const char *name;
        const char *picture;
        QRect twips;
    } commands[] = {{"cmdUndo", ":/undo.png", {8280, 1130, 800, 625}},
                    {"cmdRedo", ":/redo.png", {9120, 1130, 800, 625}}};
    for (const auto &command : commands) {
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(command.name));
        button->setIcon(QIcon(QString::fromLatin1(command.picture)));
        button->setIconSize(QSize(54, 42) * scaleBelowDesign(m_twipsPerPixel));
        placeInTwips(button, command.twips, m_twipsPerPixel);
        // Clicking these buttons leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        // They start hidden. Raising them puts them above every control built before them once
        // they are shown.
        button->hide();
        button->raise();
        m_controls.insert(button->objectName(), button);
    }
}

QString frmMain::moduleCode() const
{
    // The first selected option in this order decides.
    for (const char *code : {"GBS", "HRP", "MP", "PSD", "SBD"})
        if (control<QRadioButton>(QStringLiteral("opt") + QLatin1String(code))->isChecked())
            return QString::fromLatin1(code);
    return {};
}

QString frmMain::moduleName(const QString &code) const
{
    // "&&" in a caption stands for one "&"; a single "&" marks the access key.
    const QString caption = control<QRadioButton>(QStringLiteral("opt") + code.toUpper())->text();
    // Each "&" that has a character after it is dropped, and the next character is kept as it is.
    // "Sales && Business Development" gives "Sales & Business Development" and "&File" gives
    // "File"; a lone trailing "&" stays.
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

StatementListView *frmMain::listView(const QString &name) const
{
    return qobject_cast<StatementListView *>(m_controls.value(name));
}

// Only the top changes; left, width and height stay as twipsOf reports them.
void frmMain::setTopTwips(QWidget *control, int top)
{
    QRectF twips = twipsOf(control);
    twips.moveTop(top);
    placeInTwips(control, twips, m_twipsPerPixel);
}

int frmMain::topTwips(const QWidget *control) const
{
    return roundHalfToEven(twipsOf(control).top());
}

void frmMain::Form_Load()
{
    autoSaveWarningShown = false;
    auto *background = findChild<PictureBox *>(QStringLiteral("picBackground"), Qt::FindDirectChildrenOnly);
    // Fitting runs before showModuleOptions, which places the options from optGBS's fitted top.
    fitToLargeFonts(*this, FitRules::mainWindow(), background->picture().size());
    // The window's own picture fills it; the captions stay centred on their fitted faces.
    background->setGeometry(rect());
    for (SkinnedButton *button : std::as_const(m_buttons))
        button->centreCaption();
    setWindowTitle(modMain::appTitle);
    analyzeFieldSeparator = QStringLiteral("<!-Vorx-!>");
    showModuleOptions();
    TimerAutoSave.start();
    recoverAutosave(*this);
}

void frmMain::showModuleOptions()
{
    // Present modules stand one under the other from optGBS's fitted top, 360 twips apart as
    // designed. Where the large-font fit acts the step shrinks with the rest of the layout: a
    // fixed step would push the lower options into the links below them.
    const float d = designTwipsPerPixel - static_cast<float>(m_twipsPerPixel);
    // At 12 twips per pixel d = 3, and step = 360 - 360 * 3 / 15 = 288.
    const int step = d > 0 ? roundHalfToEven(shrinkTwips(moduleOptionStep, d)) : moduleOptionStep;
    int y = topTwips(control(QStringLiteral("optGBS")));
    // Only present modules advance y, so absent ones leave no gap. With optMP's file missing,
    // optSBD takes optGBS's top plus one step; with optGBS's file missing, optMP takes optGBS's
    // top. optHRP comes last and never needs to advance y.
    for (const ModuleOption &module : moduleOptions) {
        if (!modMain::fileExists(modMain::joinPath(modMain::programFolder(), QString::fromLatin1(module.questionFile))))
            continue;
        QWidget *option = control(QString::fromLatin1(module.option));
        option->show();
        if (qstrcmp(module.option, "optGBS") != 0)
            setTopTwips(option, y);
        if (qstrcmp(module.option, "optHRP") != 0)
            y += step;
    }
}

bool frmMain::Form_Unload()
{
    // Narration stops before the save questions. The program ends only when the user has not
    // cancelled them.
    stopNarration();
    if (!askSaveBothStages(*this))
        return false;
    platform().desktop->endProgram();
    return true;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open after the user cancels a save question.
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}

} // namespace quennel
