/*
 * Runs the modal report dialog: the user picks HTML or RTF and an analyze file, and OK makes the
 * report. The controls come from one design table in twips, converted to pixels for the display
 * and found again by object name; Form_Load then fits fonts, fills the format box and hides the
 * progress message. OK checks the file, asks where an RTF report goes, swaps the controls for the
 * progress message while writing, and then either closes the dialog or restores it for another
 * try.
 */
#include "reports/report_dialog.h"

#include "app/controls.h"
#include "app/fit_to_large_fonts.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/file_choices.h"
#include "files/choose_file.h"
#include "files/write_failure.h"
#include "lists/one_line_input.h"
#include "platform/platform.h"
#include "reports/html_report.h"
#include "reports/reports.h"
#include "reports/word_report.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace quennel {
namespace {

enum class ReportControlKind { Label, Message, ComboBox, TextBox, Button };

// One control of the dialog's design: its rectangle in twips, caption, tool tip and place in the tab order.
struct ReportControl {
    const char *name;
    ReportControlKind kind;
    QRect twips;
    const char *caption;
    const char *toolTip;
    int tabIndex;
};

constexpr const char *formatTip = "Choosing RTF should automatically launch MS Word or whatever your default word "
                                  "processor is. Otherwise choose HTML to view the report in a web browser.";
constexpr const char *fileTip =
    "Use the Browse button to locate the file you've previously saved in the Analyze Module.";

using K = ReportControlKind;
// Each tabIndex from 0 to 7 appears exactly once: it is the control's slot in buildControls' tab
// array, which has one slot per row.
constexpr std::array<ReportControl, 8> design = {{
    {"Label1", K::Label, {360, 480, 1410, 195}, "Report Format", formatTip, 5},
    {"cboFormat", K::ComboBox, {2040, 480, 1695, 315}, "", formatTip, 6},
    {"Label2", K::Label, {360, 1080, 1200, 195}, "Analyze File", fileTip, 3},
    {"txtEdit", K::TextBox, {360, 1440, 5655, 375}, "", fileTip, 2},
    {"cmdBrowse", K::Button, {6120, 1440, 1095, 375}, "Browse...", fileTip, 4},
    {"CancelButton", K::Button, {2040, 2280, 1215, 375}, "Cancel", "", 1},
    {"OKButton", K::Button, {3600, 2280, 1215, 375}, "OK", "", 0},
    {"lblGenerating", K::Message, {1200, 720, 5660, 1520},
     "Generating Report.  Your report should come up shortly for review in your word processor or web browser.",
     formatTip, 7},
}};

// The client area in twips; at 15 twips per pixel it is 506 by 202 pixels.
constexpr int clientWidthTwips = 7590;
constexpr int clientHeightTwips = 3030;
const QColor backgroundColour(14, 98, 148);

QLabel *whiteLabel(const QString &caption, double points, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    // A translucent background lets the background picture show behind the white bold text.
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

QWidget *createControl(const ReportControl &spec, QWidget *parent)
{
    const QString caption = QString::fromUtf8(spec.caption);
    switch (spec.kind) {
    case K::Label:
        return whiteLabel(caption, 8.25, parent);
    case K::Message: {
        QLabel *label = whiteLabel(caption, 12, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case K::ComboBox:
        return new QComboBox(parent);
    case K::TextBox: {
        auto *box = new QLineEdit(parent);
        keepPathOnOneLine(box);
        return box;
    }
    case K::Button: {
        auto *button = new QPushButton(caption, parent);
        // Neither Enter nor Escape presses a button of this dialog by itself.
        button->setAutoDefault(false);
        return button;
    }
    }
    return nullptr;
}

} // namespace

frmReportType::frmReportType(frmMain &owner)
    : QDialog(&owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("frmReportType"));
    setWindowTitle(QStringLiteral("Vorx Report"));
    setWindowIcon(owner.windowIcon());
    // buildControls must run first: Form_Load uses the control pointers it looks up.
    buildControls();
    Form_Load();
}

void frmReportType::buildControls()
{
    // Every twips measure of this dialog is converted with this one ratio from the desktop
    // service.
    const double twipsPerPixel = platform().desktop->twipsPerPixel();
    sizeWindowInTwips(this, QSizeF(clientWidthTwips, clientHeightTwips), twipsPerPixel);

    m_background = new PictureBox(this);
    m_background->setObjectName(QStringLiteral("picBackground"));
    m_background->setBackgroundColour(backgroundColour);
    m_background->setPicture(QPixmap(QStringLiteral(":/dialog_background.jpg")));
    // Created before the controls, the background lies beneath them and fills the client area just
    // sized.
    m_background->setGeometry(rect());

    std::array<QWidget *, design.size()> byTabIndex{};
    for (const ReportControl &spec : design) {
        QWidget *control = createControl(spec, this);
        control->setObjectName(QString::fromLatin1(spec.name));
        if (*spec.toolTip)
            control->setToolTip(QString::fromUtf8(spec.toolTip));
        // The two labels size themselves to their text.
        placeInTwips(control, spec.kind == K::Label ? QRectF(spec.twips.topLeft(), QSizeF(0, 0)) : QRectF(spec.twips),
                     twipsPerPixel);
        // byTabIndex gathers the controls in tab order: slot 0 is OK, slot 1 Cancel, and so on.
        byTabIndex[static_cast<size_t>(spec.tabIndex)] = control;
        m_controls.append(control);
    }
    // Labels take no focus; the others follow their tab indexes.
    QWidget *previous = nullptr;
    // QLabel takes no focus by default, so the chain is OK, Cancel, the file box, Browse, then the
    // format box.
    for (QWidget *control : byTabIndex) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }

    // The lookups rely on the names set from the design table; a renamed row would leave its
    // pointer null.
    Label1 = findChild<QLabel *>(QStringLiteral("Label1"));
    cboFormat = findChild<QComboBox *>(QStringLiteral("cboFormat"));
    Label2 = findChild<QLabel *>(QStringLiteral("Label2"));
    txtEdit = findChild<QLineEdit *>(QStringLiteral("txtEdit"));
    cmdBrowse = findChild<QPushButton *>(QStringLiteral("cmdBrowse"));
    CancelButton = findChild<QPushButton *>(QStringLiteral("CancelButton"));
    OKButton = findChild<QPushButton *>(QStringLiteral("OKButton"));
    lblGenerating = findChild<QLabel *>(QStringLiteral("lblGenerating"));

    connect(cmdBrowse, &QPushButton::clicked, this, &frmReportType::cmdBrowse_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmReportType::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &frmReportType::CancelButton_Click);
}

void frmReportType::Form_Load()
{
    // Fitting to large fonts can resize the dialog, so the background is fitted to the client area
    // again.
    fitToLargeFonts(*this, FitRules::reportDialog(), m_background->picture().size());
    m_background->setGeometry(rect());
    showGenerating(false);
    // The same separator goes to both report writers.
    analyzeFieldSeparator = QStringLiteral("<!-Vorx-!>");
    cboFormat->addItem(QStringLiteral("HTML Format"));
    cboFormat->addItem(QStringLiteral("RTF Format"));
    // Index 1 is RTF, the default; OKButton_Click treats index 0 as HTML, so the item order
    // matters.
    cboFormat->setCurrentIndex(1);
    showWholeFormats();
    // First in the tab order.
    OKButton->setFocus();
}

void frmReportType::showWholeFormats()
{
    // On a large-font display the style draws the box's arrow larger than the design allows for:
    // the box then widens so that the formats are not cut off.
    const int needed = cboFormat->sizeHint().width();
    // Example: a box 113 pixels wide whose size hint is 130 becomes 130 × 15 = 1950 twips at 15
    // twips per pixel; a box already wide enough is left alone.
    if (cboFormat->width() < needed) {
        const double twipsPerPixel = platform().desktop->twipsPerPixel();
        QRectF twips = twipsOf(cboFormat);
        twips.setWidth(needed * twipsPerPixel);
        placeInTwips(cboFormat, twips, twipsPerPixel);
    }
}

void frmReportType::showGenerating(bool generating)
{
    // Exactly one state shows: the progress message alone while generating, every other control
    // otherwise.
    for (QWidget *control : std::as_const(m_controls))
        control->setVisible(control == lblGenerating ? generating : !generating);
    // Disabling the dialog disables its children, so no button or key acts while the report is
    // made.
    setEnabled(!generating);
    OKButton->setEnabled(!generating);
    // The report is made before the event loop runs again: let every window repaint first, the places the
    // save dialog covered included, so that nothing of it stays on screen meanwhile.
    if (generating)
        QGuiApplication::sync();
}

void frmReportType::keyPressEvent(QKeyEvent *event)
{
    // Escape is swallowed because QDialog's own handler would reject the dialog; only Cancel or
    // the close button end it.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmReportType::cmdBrowse_Click()
{
    // The chosen file goes into the text box; cancelling leaves it as it was.
    const std::optional<QString> chosen = chooseFileToOpen(m_owner.cd, fileChoices::analyzeFilter,
                                                           m_owner.lastAnalyzePath, fileChoices::lastAnalyzeSetting);
    if (chosen)
        txtEdit->setText(*chosen);
}

void frmReportType::OKButton_Click()
{
    const QString analyzeFile = txtEdit->text();
    // A missing file keeps the dialog open with its settings.
    if (!modMain::fileExists(analyzeFile)) {
        msgBox(QStringLiteral("File does not exists."), MsgStyle::Critical, modMain::appTitle);
        return;
    }

    const bool html = cboFormat->currentIndex() == 0;
    QString rtfFile;
    if (!html) {
        // For RTF the destination is asked before anything is generated; cancelling that leaves
        // the dialog as it was.
        const std::optional<QString> chosen = chooseFileToSave(
            m_owner.cd, {fileChoices::reportFilter, fileChoices::reportExtension, {}}, m_owner.lastReportPath);
        if (!chosen)
            return;
        rtfFile = *chosen;
    }

    showGenerating(true);
    bool made = false;
    try {
        // HTML goes through writeHtmlReport, which opens its file itself; RTF is written here and
        // opened below.
        made = html ? writeHtmlReport(analyzeFile, analyzeFieldSeparator) : writeRtfReport(analyzeFile, rtfFile);
    } catch (const std::exception &) {
        // An analysis that cannot be read ends the report without a word.
    }
    if (!made) {
        // The dialog is ready again so the user can retry or close it.
        showGenerating(false);
        return;
    }
    // Re-enables the button that showGenerating(true) disabled before the dialog closes with
    // accept.
    OKButton->setEnabled(true);
    accept();

    // For HTML the remembered report path is left untouched.
    if (!html) {
        // Only a report that was made: the next one starts where it is.
        rememberFile(rtfFile, fileChoices::lastReportSetting, m_owner.lastReportPath);
        platform().shell->open(rtfFile);
    }
}

void frmReportType::CancelButton_Click() { reject(); }

bool frmReportType::writeRtfReport(const QString &analyzeFile, const QString &rtfFile)
{
    if (!modMain::fileExists(analyzeFile)) {
        msgBox(QStringLiteral("File does not exists."), MsgStyle::Critical, modMain::appTitle);
        return false;
    }
    setCursor(Qt::WaitCursor);
    const WriteResult written = saveWordReport(analyzeFile, rtfFile, analyzeFieldSeparator);
    unsetCursor();
    if (!written)
        showWriteFailure(rtfFile, written);
    // Success comes from the write result's written flag; a failure has already been shown to the
    // user.
    return written.written;
}

void showReportDialog(frmMain &f)
{
    // Narration stops before the dialog runs modally; exec returns once it is accepted or
    // rejected.
    stopNarration();
    frmReportType dialog(f);
    dialog.exec();
}

} // namespace quennel
