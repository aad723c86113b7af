/*
 * Qt Test cases for frmReportType, the dialog that turns a saved analyze file into an HTML or RTF
 * report and hands it to the shell to open. Each case starts from a fresh test::TestPlatform and
 * frmMain made in init, and a scratch analyze file whose one mapping row and sub-row show up in
 * the reports. Answers are queued on the platform's scripted file dialog and message boxes before
 * OK or Browse is pressed. The calls the dialog made are then read back from those fakes and from
 * the shell, settings and the frmMain path fields. The file-scope helpers read the dialog's state,
 * or parse the saved RTF to measure the column that holds a priority number.
 */
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "app/skinned_button.h"
#include "reports/html_report.h"
#include "reports/report_dialog.h"
#include "support/test_platform.h"
#include "test_files_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace quennel;

namespace {

// Tooltip that every control about the report format must carry.
const QString formatTip = QStringLiteral("Choosing RTF should automatically launch MS Word or whatever your default "
                                         "word processor is. Otherwise choose HTML to view the report in a web browser.");
// Tooltip that every control about the analyze file must carry.
const QString fileTip =
    QStringLiteral("Use the Browse button to locate the file you've previously saved in the Analyze Module.");

// Records what the shell was asked to open and lets a test look at the dialog at that moment.
class ProbeShell final : public Shell {
public:
    // Records the address first, then runs onOpen at once, so the callback sees the dialog exactly
    // as it is while the shell is asked to open the report.
    void open(const QString &address) override
    {
        opened.append(address);
        if (onOpen)
            onOpen();
    }
    // Every address passed to open, in call order.
    QStringList opened;
    // Optional hook; when it is empty, open only records.
    std::function<void()> onOpen;
};

// Tells when a window it watches is painted.
class PaintProbe final : public QObject {
public:
    // The callback runs on every paint of the watched object, so a caller that wants the first
    // paint only must keep track itself.
    explicit PaintProbe(std::function<void()> painted) : m_painted(std::move(painted)) {}
    // Returning false lets the paint go through; the probe only observes.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        return false;
    }

private:
    std::function<void()> m_painted;
};

// The widest digit of Arial Bold and of the fonts that stand in for it where it is missing, as a share of the
// font size: advance width over the font's units per em.
const QList<std::pair<QString, double>> boldDigitWidths = {
    {QStringLiteral("Arial Bold, Liberation Sans Bold"), 1139.0 / 2048},
    {QStringLiteral("Nimbus Sans Bold"), 1139.0 / 2048},
    {QStringLiteral("DejaVu Sans Bold"), 1425.0 / 2048},
};

// RTF measures in twips, twenty to a point, so a match capturing 2880 gives 144 points.
double points(const QRegularExpressionMatch &twips) { return twips.captured(1).toDouble() / 20; }

// One table cell that holds the priority number, as measured from the RTF.
struct PriorityCell {
    QString font;
    double size = 0; // points
    double room = 0; // width less side padding, points
};

// The second cells of the word-processor report's tables that hold the number, as the report's RTF
// defines them.
QList<PriorityCell> priorityCells(const QByteArray &rtf, int number)
{
    // Collects font-table names in the order they appear, so fonts.value(n) takes list position n
    // as font number n; a number past the list gives an empty name.
    static const QRegularExpression fontEntry(QStringLiteral("\\\\f(\\d+)\\\\fnil\\\\fcharset0 ([^;]*);"));
    QStringList fonts;
    for (const QRegularExpressionMatch &font : fontEntry.globalMatch(QString::fromLatin1(rtf)))
        fonts.append(font.captured(2));
    // Matches a run such as {\f0\fs20\b 1000}: font number, size in half-points, bold, then the
    // exact number asked for. It depends on number, so unlike the other patterns it cannot be
    // static.
    const QRegularExpression numberRun(QStringLiteral("\\{\\\\f(\\d+)\\\\fs(\\d+)\\\\b %1\\}").arg(number));
    // Each \cellx gives the right edge of a cell in twips, measured from the row's left.
    static const QRegularExpression edge(QStringLiteral("\\\\cellx(\\d+)"));
    static const QRegularExpression leftPadding(QStringLiteral("\\\\clpad[lt](\\d+)"));
    static const QRegularExpression rightPadding(QStringLiteral("\\\\clpadr(\\d+)"));
    QList<PriorityCell> cells;
    QString definition;
    int cell = 0;
    // Reads one line at a time and so assumes each row definition and each cell's contents sit on
    // a line of their own. A \trowd line restarts the count, and only the second cell of each row
    // is measured.
    for (const QString &line : QString::fromLatin1(rtf).split(u'\n')) {
        if (line.startsWith(QStringLiteral("\\trowd"))) {
            definition = line;
            cell = 0;
        } else if (line.endsWith(QStringLiteral("\\cell")) && ++cell == 2) {
            const QRegularExpressionMatch run = numberRun.match(line);
            if (!run.hasMatch())
                continue;
            // A row with fewer than two edges yields 0 for the missing ones, which gives a room of
            // zero or less and so fails the width check.
            QRegularExpressionMatchIterator edges = edge.globalMatch(definition);
            const double firstEdge = edges.hasNext() ? points(edges.next()) : 0;
            const double secondEdge = edges.hasNext() ? points(edges.next()) : 0;
            // The second cell's properties come between the first cell's edge and its own.
            const QString second = definition.split(QStringLiteral("\\cellx")).value(1);
            // Readers differ over which of \clpadl and \clpadt is the left side: the larger counts.
            double left = -1;
            // Starting at -1 marks "no padding given", which is told apart from an explicit
            // padding of zero.
            for (const QRegularExpressionMatch &pad : leftPadding.globalMatch(second))
                left = std::max(left, points(pad));
            // Only the first \clpadr of the second cell counts.
            const QRegularExpressionMatch rightPad = rightPadding.match(second);
            // 108 twips over 20 gives 5.4 points, the gap used on a side that sets no padding of
            // its own.
            const double tableGap = 5.4; // \trgaph108
            // Example: edges at 1440 and 2880 twips are 72 and 144 points, 72 points apart; with
            // no padding on either side, the room is 72 - 5.4 - 5.4 = 61.2 points.
            const double room = secondEdge - firstEdge - (left < 0 ? tableGap : left)
                                - (rightPad.hasMatch() ? points(rightPad) : tableGap);
            // The size is halved because \fs counts half-points: \fs20 is 10 points.
            cells.append({fonts.value(run.captured(1).toInt()), run.captured(2).toDouble() / 2, room});
        }
    }
    return cells;
}

// The idle state: the dialog and OK are enabled, the generating message is hidden, and the input
// controls show. isVisibleTo makes the check work before the dialog is ever shown.
bool isReady(const frmReportType &dialog)
{
    return dialog.isEnabled() && dialog.OKButton->isEnabled() && !dialog.lblGenerating->isVisibleTo(&dialog)
           && dialog.OKButton->isVisibleTo(&dialog) && dialog.txtEdit->isVisibleTo(&dialog)
           && dialog.cboFormat->isVisibleTo(&dialog) && dialog.Label1->isVisibleTo(&dialog);
}

// The busy state while a report is made: everything is disabled, and only the generating message
// is visible among the listed controls.
bool isGenerating(const frmReportType &dialog)
{
    const QList<QWidget *> others = {dialog.Label1, dialog.cboFormat, dialog.Label2, dialog.txtEdit,
                                     dialog.cmdBrowse, dialog.CancelButton, dialog.OKButton};
    return !dialog.isEnabled() && !dialog.OKButton->isEnabled() && dialog.lblGenerating->isVisibleTo(&dialog)
           && std::none_of(others.begin(), others.end(), [&](QWidget *w) { return w->isVisibleTo(&dialog); });
}

} // namespace

// Each private slot is one test; a slot named with _data feeds rows to the slot of the same name
// without it.
class TestReportsDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensReadyWithRtfPreselected();
    void layoutFollowsTheDisplay();
    void browsePicksTheAnalyzeFileAndRemembersIt();
    void browseCancelledChangesNothing();
    void okRefusesAMissingFile_data();
    void okRefusesAMissingFile();
    void pastedPathKeepsToOneLine_data();
    void pastedPathKeepsToOneLine();
    void htmlReportNeedsNoSaveDialog();
    void rtfSaveDialogCancelled();
    void rtfOverwriteRefused();
    void rtfOverwriteAccepted();
    void fourDigitPrioritiesFitTheirColumnInStandInFonts();
    void typedReportNameGetsTheRtfExtension_data();
    void typedReportNameGetsTheRtfExtension();
    void rtfThatCannotBeSavedOpensNothing_data();
    void rtfThatCannotBeSavedOpensNothing();
    void failedHtmlReportLeavesTheDialogReady_data();
    void failedHtmlReportLeavesTheDialogReady();
    void windowsRepaintBeforeTheReportIsMade();
    void reportsButtonShowsTheDialogModallyAfterStoppingNarration();

private:
    // Path of the analyze file that init writes; tests that need other content overwrite it.
    QString analyzeFile() const { return env->scratch(QStringLiteral("team.aze")); }

    // Declared before f, and reset after it in cleanup, so the window never outlives the platform
    // it uses.
    std::unique_ptr<test::TestPlatform> env;
    std::unique_ptr<frmMain> f;
};

// A new platform for every test keeps queued answers, recorded calls and settings from leaking
// between tests.
void TestReportsDialog::init()
{
    env = std::make_unique<test::TestPlatform>();
    // Used as the title of the error message boxes the tests expect.
    modMain::appTitle = QStringLiteral("Quennel");
    // The HTML report is written under this folder, so it must exist unless a test removes it on
    // purpose.
    QVERIFY(QDir().mkpath(modMain::systemFolder()));
    // One mapping row and one sub-row: the HTML test looks for the first text and the RTF tests
    // for the second.
    test::writeFile(analyzeFile(), "<OPPORTUNITYMAPPING>\r\nO1<!-Vorx-!><!-Vorx-!>New market\r\n"
                                   "O1-S1<!-Vorx-!><!-Vorx-!>Strong brand\r\n</OPPORTUNITYMAPPING>\r\n");
    f = std::make_unique<frmMain>();
}

void TestReportsDialog::cleanup()
{
    // The main window goes first, while the platform still exists.
    f.reset();
    // The overview window may or may not have been made; deleting a null pointer does nothing, so
    // both cases are covered.
    delete frmOverview::existing();
    env.reset();
}

void TestReportsDialog::opensReadyWithRtfPreselected()
{
    frmReportType dialog(*f);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vorx Report"));
    // A fixed pixel size, checked here at the default display scale and in layoutFollowsTheDisplay
    // at another.
    QCOMPARE(dialog.size(), QSize(506, 202));
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(dialog.parentWidget(), f.get());
    QCOMPARE(dialog.analyzeFieldSeparator, QStringLiteral("<!-Vorx-!>"));

    QCOMPARE(dialog.Label1->text(), QStringLiteral("Report Format"));
    QCOMPARE(dialog.Label2->text(), QStringLiteral("Analyze File"));
    QCOMPARE(dialog.cmdBrowse->text(), QStringLiteral("Browse..."));
    QCOMPARE(dialog.CancelButton->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.OKButton->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.lblGenerating->text(),
             QStringLiteral("Generating Report.  Your report should come up shortly for review in your word processor "
                            "or web browser."));
    QVERIFY(dialog.lblGenerating->wordWrap());
    QCOMPARE(dialog.lblGenerating->font().pointSizeF(), 12.0);
    QVERIFY(dialog.Label1->font().bold());
    QCOMPARE(dialog.Label1->font().pointSizeF(), 8.25);

    for (QWidget *w : QList<QWidget *>{dialog.cboFormat, dialog.Label1, dialog.lblGenerating})
        QCOMPARE(w->toolTip(), formatTip);
    for (QWidget *w : QList<QWidget *>{dialog.txtEdit, dialog.cmdBrowse, dialog.Label2})
        QCOMPARE(w->toolTip(), fileTip);

    QCOMPARE(dialog.cboFormat->count(), 2);
    QCOMPARE(dialog.cboFormat->itemText(0), QStringLiteral("HTML Format"));
    QCOMPARE(dialog.cboFormat->itemText(1), QStringLiteral("RTF Format"));
    // Index 1 is the RTF entry, so RTF is the choice a new dialog starts with.
    QCOMPARE(dialog.cboFormat->currentIndex(), 1);
    QVERIFY(dialog.txtEdit->text().isEmpty());
    QVERIFY(isReady(dialog));

    QCOMPARE(dialog.OKButton->geometry(), QRect(240, 152, 81, 25));
    QCOMPARE(dialog.txtEdit->geometry(), QRect(24, 96, 377, 25));
    QCOMPARE(dialog.Label1->pos(), QPoint(24, 32));
    QCOMPARE(dialog.lblGenerating->geometry(), QRect(80, 48, 377, 101));

    dialog.show();
    // Focus is only given once the window is active, so the focus check must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.OKButton);
    QList<QWidget *> tabOrder = {dialog.OKButton};
    // Follows the focus chain from OK and skips widgets that take no Tab focus, collecting four
    // more, which makes five in all.
    for (int i = 0; i < 4; ++i) {
        QWidget *next = tabOrder.last()->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        tabOrder.append(next);
    }
    QCOMPARE(tabOrder, (QList<QWidget *>{dialog.OKButton, dialog.CancelButton, dialog.txtEdit, dialog.cmdBrowse,
                                         dialog.cboFormat}));
    // Neither button is auto-default.
    QVERIFY(!dialog.OKButton->autoDefault() && !dialog.CancelButton->autoDefault());

    // Escape closes nothing.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // The dialog still being shown is the proof that Escape closed nothing.
    QVERIFY(dialog.isVisible());
}

void TestReportsDialog::layoutFollowsTheDisplay()
{
    // At 1440 twips to the inch, 12 twips per pixel means 120 pixels per inch.
    env->desktop.twips = 12;
    frmReportType dialog(*f);
    // Fitted to the larger font: the controls keep their designed pixels.
    QCOMPARE(dialog.size(), QSize(506, 202));
    QCOMPARE(dialog.OKButton->geometry(), QRect(240, 152, 81, 25));
}

// Browse opens at the last analyze path. On a chosen file it fills the text box and saves the path
// both in frmMain and in the LastSavedPathAZE setting.
void TestReportsDialog::browsePicksTheAnalyzeFileAndRemembersIt()
{
    // A full file path, not a folder; the request is expected to carry it unchanged as initialDir.
    f->lastAnalyzePath = env->scratch(QStringLiteral("earlier.aze"));
    frmReportType dialog(*f);
    env->fileDialog.choose(analyzeFile());
    QTest::mouseClick(dialog.cmdBrowse, Qt::LeftButton);

    // Exactly one request, an open rather than a save.
    QCOMPARE(env->fileDialog.requests.size(), size_t(1));
    const test::ScriptedFileDialog::Request &request = env->fileDialog.requests.front();
    QVERIFY(!request.save);
    QCOMPARE(request.request.filter, QStringLiteral("All Analyze Files (*.aze)|*.aze"));
    QCOMPARE(request.request.initialDir, env->scratch(QStringLiteral("earlier.aze")));
    QVERIFY(request.request.fileName.isEmpty());
    QCOMPARE(dialog.txtEdit->text(), analyzeFile());
    QCOMPARE(f->lastAnalyzePath, analyzeFile());
    // Browse writes the setting at once, without waiting for OK.
    QCOMPARE(env->settings->getSetting(QStringLiteral("LastSavedPathAZE")), analyzeFile());

    // Cancel closes the dialog and keeps what Browse remembered.
    QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f->lastAnalyzePath, analyzeFile());
    QCOMPARE(env->settings->getSetting(QStringLiteral("LastSavedPathAZE")), analyzeFile());
    QVERIFY(env->shell.opened.isEmpty());
}

// The click handler is called directly; a cancelled Browse must leave the typed text, the
// remembered path and the setting as they were.
void TestReportsDialog::browseCancelledChangesNothing()
{
    f->lastAnalyzePath = env->scratch(QStringLiteral("earlier.aze"));
    frmReportType dialog(*f);
    dialog.txtEdit->setText(QStringLiteral("typed.aze"));
    env->fileDialog.cancel();
    // The scripted file dialog's cancel is queued before this call, which uses it up.
    dialog.cmdBrowse_Click();
    QCOMPARE(dialog.txtEdit->text(), QStringLiteral("typed.aze"));
    QCOMPARE(f->lastAnalyzePath, env->scratch(QStringLiteral("earlier.aze")));
    // Browse writes the setting only when a file is chosen.
    QVERIFY(env->settings->getSetting(QStringLiteral("LastSavedPathAZE")).isEmpty());
}

// Four inputs that must all be refused as a missing file; the empty case leaves path empty.
void TestReportsDialog::okRefusesAMissingFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty box") << "empty";
    QTest::newRow("plain folder") << "folder";
    QTest::newRow("typed path that does not exist") << "missing";
    QTest::newRow("existing path with a trailing blank") << "blank";
}

// Each input fails the check made before any save dialog. The test expects exactly one error box,
// no file-dialog request, and a dialog that is still ready and not accepted.
void TestReportsDialog::okRefusesAMissingFile()
{
    QFETCH(QString, kind);
    QString path;
    // An empty name gives the scratch folder itself, which exists but is not a file.
    if (kind == QLatin1String("folder"))
        path = env->scratch(QString());
    else if (kind == QLatin1String("missing"))
        path = env->scratch(QStringLiteral("nothing.aze"));
    else if (kind == QLatin1String("blank"))
        path = analyzeFile() + u' ';

    frmReportType dialog(*f);
    dialog.txtEdit->setText(path);
    // The format stays RTF, so a valid path would have led to a save dialog, and the empty request
    // list shows that the check came first.
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);

    QCOMPARE(env->messages.shown.size(), size_t(1));
    // The exact wording, spelling included, is what the dialog shows.
    QCOMPARE(env->messages.shown.front().text, QStringLiteral("File does not exists."));
    QCOMPARE(env->messages.shown.front().style, 0x10);
    QCOMPARE(env->messages.shown.front().title, QStringLiteral("Quennel"));
    QVERIFY(env->fileDialog.requests.empty());
    // After the refusal the dialog must accept another try.
    QVERIFY(isReady(dialog));
    QCOMPARE(dialog.result(), 0);
}

// Clipboard text with line breaks before or after the path; the last row has real text on a second
// line.
void TestReportsDialog::pastedPathKeepsToOneLine_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("found");

    QTest::newRow("line end after it") << "" << "\n" << true;
    QTest::newRow("CR LF after it") << "" << "\r\n" << true;
    QTest::newRow("line breaks around it") << "\r\n" << "\n\n" << true;
    QTest::newRow("line separator after it") << "" << "\u2028" << true;
    QTest::newRow("a second line") << "" << "\nsecond line" << false;
}

// Pasting into the one-line box drops line breaks around the path. A second line of text instead
// joins with a space and no longer names a file, so OK reports it missing.
void TestReportsDialog::pastedPathKeepsToOneLine()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, found);
    frmReportType dialog(*f);
    dialog.show();
    // HTML needs no save dialog, so OK goes straight to the report when the path is good.
    dialog.cboFormat->setCurrentIndex(0);
    QGuiApplication::clipboard()->setText(before + analyzeFile() + after);
    QTest::keyClick(dialog.txtEdit, Qt::Key_V, Qt::ControlModifier);

    // The cursor must end after the pasted text, at the end of the box.
    QCOMPARE(dialog.txtEdit->text(), found ? analyzeFile() : analyzeFile() + QStringLiteral(" second line"));
    QCOMPARE(dialog.txtEdit->cursorPosition(), dialog.txtEdit->text().size());
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    // Only the joined second-line case fails, with the usual missing-file message.
    QCOMPARE(env->messages.texts(), found ? QStringList() : QStringList{"File does not exists."});
    QCOMPARE(env->shell.opened, found ? QStringList{htmlReportPath()} : QStringList());
}

// HTML goes to a fixed path with no save dialog and changes neither the remembered RTF path nor
// its setting. The dialog is still generating when the shell opens the report, and it is accepted
// and hidden after.
void TestReportsDialog::htmlReportNeedsNoSaveDialog()
{
    ProbeShell shell;
    // Swaps in the probing shell, so the platform's own shell records nothing in this test.
    platform().shell = &shell;
    frmReportType dialog(*f);
    dialog.show();
    bool generatingWhileOpened = false;
    // Captures the dialog's state at the moment the report is handed to the shell.
    shell.onOpen = [&] { generatingWhileOpened = isGenerating(dialog); };
    dialog.txtEdit->setText(analyzeFile());
    dialog.cboFormat->setCurrentIndex(0);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);

    QVERIFY(env->fileDialog.requests.empty());
    QVERIFY(env->messages.shown.empty());
    QCOMPARE(shell.opened, QStringList{htmlReportPath()});
    QVERIFY(generatingWhileOpened);
    QVERIFY(test::readFile(htmlReportPath()).contains("<tr><td><strong> New market</strong>"));
    // The remembered report path belongs to RTF, so HTML leaves it empty.
    QVERIFY(f->lastReportPath.isEmpty());
    QVERIFY(env->settings->getSetting(QStringLiteral("LastSavedPathRTF")).isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

// The RTF save dialog opens at the last report path. Cancelling it leaves the dialog ready, with
// no report made, opened or remembered.
void TestReportsDialog::rtfSaveDialogCancelled()
{
    f->lastReportPath = env->scratch(QStringLiteral("earlier.rtf"));
    frmReportType dialog(*f);
    dialog.txtEdit->setText(analyzeFile());
    env->fileDialog.cancel();
    // The cancel queued above answers the save dialog that this call opens.
    dialog.OKButton_Click();

    QCOMPARE(env->fileDialog.requests.size(), size_t(1));
    const test::ScriptedFileDialog::Request &request = env->fileDialog.requests.front();
    QVERIFY(request.save);
    QCOMPARE(request.request.filter, QStringLiteral("All RTF Files (*.rtf)|*.rtf"));
    // The remembered report path is passed as initialDir unchanged.
    QCOMPARE(request.request.initialDir, env->scratch(QStringLiteral("earlier.rtf")));
    QVERIFY(request.request.fileName.isEmpty());
    QVERIFY(isReady(dialog));
    QCOMPARE(dialog.txtEdit->text(), analyzeFile());
    QCOMPARE(dialog.cboFormat->currentIndex(), 1);
    QCOMPARE(f->lastReportPath, env->scratch(QStringLiteral("earlier.rtf")));
    QVERIFY(env->settings->getSetting(QStringLiteral("LastSavedPathRTF")).isEmpty());
    QVERIFY(env->messages.shown.empty());
    QVERIFY(env->shell.opened.isEmpty());
}

// Choosing an existing file asks before overwriting. Answering No keeps the old bytes, remembers
// nothing and leaves the dialog ready.
void TestReportsDialog::rtfOverwriteRefused()
{
    const QString rtfFile = env->scratch(QStringLiteral("report.rtf"));
    test::writeFile(rtfFile, "keep me");
    frmReportType dialog(*f);
    dialog.txtEdit->setText(analyzeFile());
    env->fileDialog.choose(rtfFile);
    // The queued No answers the overwrite question, the only message box here.
    env->messages.answer({MsgResult::No});
    dialog.OKButton_Click();

    QCOMPARE(env->messages.shown.size(), size_t(1));
    QCOMPARE(env->messages.shown.front().text, QStringLiteral("Do you want to overwrite the file?"));
    QCOMPARE(env->messages.shown.front().style, 0x124);
    // Unlike the error boxes, this question has no title.
    QVERIFY(env->messages.shown.front().title.isEmpty());
    QCOMPARE(test::readFile(rtfFile), QByteArray("keep me"));
    QVERIFY(f->lastReportPath.isEmpty());
    QVERIFY(env->settings->getSetting(QStringLiteral("LastSavedPathRTF")).isEmpty());
    QVERIFY(isReady(dialog));
    QCOMPARE(dialog.result(), 0);
    QVERIFY(env->shell.opened.isEmpty());
}

// Answering Yes replaces the file with the RTF report. The path is remembered in frmMain and the
// LastSavedPathRTF setting, the shell opens the file, and the dialog is accepted.
void TestReportsDialog::rtfOverwriteAccepted()
{
    const QString rtfFile = env->scratch(QStringLiteral("report.rtf"));
    test::writeFile(rtfFile, "replace me");
    frmReportType dialog(*f);
    dialog.show();
    dialog.txtEdit->setText(analyzeFile());
    env->fileDialog.choose(rtfFile);
    env->messages.answer({MsgResult::Yes});
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);

    const QByteArray saved = test::readFile(rtfFile);
    QVERIFY(saved.startsWith("{\\rtf1"));
    QVERIFY(saved.contains("Strong brand"));
    QCOMPARE(f->lastReportPath, rtfFile);
    QCOMPARE(env->settings->getSetting(QStringLiteral("LastSavedPathRTF")), rtfFile);
    QCOMPARE(env->shell.opened, QStringList{rtfFile});
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // The pointer is back to the arrow once the report is done.
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
}

// A word processor without Arial shows the report in a stand-in font; a priority of four digits must still fit
// its column on one line, in both the correlation and the list report.
void TestReportsDialog::fourDigitPrioritiesFitTheirColumnInStandInFonts()
{
    // A thousand rows make priority 1000 appear, the first with four digits.
    QStringList lines{"<OPPORTUNITY>"};
    QStringList mapping{"<OPPORTUNITYMAPPING>"};
    for (int n = 1; n <= 1000; ++n) {
        const QString line = QStringLiteral("O%1<!-Vorx-!><!-Vorx-!>Opportunity %1").arg(n);
        lines.append(line);
        mapping.append(line);
    }
    // The same rows go into both sections, so both reports get a cell holding 1000.
    test::writeFile(analyzeFile(), (lines + QStringList{"</OPPORTUNITY>"} + mapping + QStringList{"</OPPORTUNITYMAPPING>"})
                                       .join(QStringLiteral("\r\n"))
                                       .toUtf8());
    const QString rtfFile = env->scratch(QStringLiteral("many.rtf"));
    frmReportType dialog(*f);
    dialog.show();
    dialog.txtEdit->setText(analyzeFile());
    env->fileDialog.choose(rtfFile);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);

    // Two cells are expected: one from the correlation table and one from the list table.
    const QList<PriorityCell> cells = priorityCells(test::readFile(rtfFile), 1000);
    QCOMPARE(cells.size(), 2);
    for (const PriorityCell &cell : cells) {
        QCOMPARE(cell.font, QStringLiteral("Arial"));
        for (const auto &[font, digitWidth] : boldDigitWidths) {
            const double needed = 4 * digitWidth * cell.size;
            QVERIFY2(needed <= cell.room, qPrintable(QStringLiteral("%1 needs %2 pt, the column has %3 pt")
                                                         .arg(font).arg(needed).arg(cell.room)));
        }
    }
}

// Names typed in the save dialog, the file that should be written, and an optional file that
// already exists.
void TestReportsDialog::typedReportNameGetsTheRtfExtension_data()
{
    QTest::addColumn<QString>("typed"); // inside the scratch folder
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("existing"); // a file there before the report, "" for none

    QTest::newRow("plain name") << "my report" << "my report.rtf" << "";
    QTest::newRow("a dot inside the name") << "team.v2" << "team.v2.rtf" << "";
    QTest::newRow("a version number") << "Plan v1.2" << "Plan v1.2.rtf" << "";
    QTest::newRow("its own extension in capitals") << "Report.RTF" << "Report.RTF" << "";
    QTest::newRow("an analyze file's extension") << "x.aze" << "x.aze.rtf" << "";
    // The trailing dot is not doubled: "report." becomes "report.rtf".
    QTest::newRow("ending in a dot") << "report." << "report.rtf" << "";
    QTest::newRow("overwrite asked for the final name") << "team.v2" << "team.v2.rtf" << "team.v2.rtf";
    QTest::newRow("the typed name alone is another file") << "team.v2" << "team.v2.rtf" << "team.v2";
}

// The dialog adds .rtf unless the name already ends in it, ignoring case. It asks before
// overwriting only when the final name exists, and never touches a different file that has the
// typed name.
void TestReportsDialog::typedReportNameGetsTheRtfExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QString, existing);
    const QString rtfFile = env->scratch(saved);
    if (!existing.isEmpty())
        test::writeFile(env->scratch(existing), "earlier");
    frmReportType dialog(*f);
    dialog.txtEdit->setText(analyzeFile());
    env->fileDialog.choose(env->scratch(typed));
    env->messages.answer({MsgResult::Yes});
    dialog.OKButton_Click();

    // The overwrite question appears only when the existing file is the one being saved.
    QCOMPARE(env->messages.texts(),
             existing == saved ? QStringList{"Do you want to overwrite the file?"} : QStringList());
    QVERIFY(test::readFile(rtfFile).startsWith("{\\rtf1"));
    // When the extension was added, a pre-existing file under the typed name keeps its bytes, and
    // otherwise nothing is written under that name.
    if (typed != saved)
        QCOMPARE(test::readFile(env->scratch(typed)), existing == typed ? QByteArray("earlier") : QByteArray());
    QCOMPARE(env->shell.opened, QStringList{rtfFile});
    QCOMPARE(f->lastReportPath, rtfFile);
    QCOMPARE(env->settings->getSetting(QStringLiteral("LastSavedPathRTF")), rtfFile);
    // QDir::match ignores case, so the row that keeps Report.RTF passes as well.
    QVERIFY(QDir::match(QStringLiteral("*.rtf"), QFileInfo(rtfFile).fileName()));
}

// Three saves that fail: a file-size limit over an existing report, a folder that is missing, and
// a plain file where a folder should be.
void TestReportsDialog::rtfThatCannotBeSavedOpensNothing_data()
{
    QTest::addColumn<QString>("name"); // inside the scratch folder
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("fullDisk");

    // Writes that fail whoever runs the tests, root included.
    QTest::newRow("existing report, full disk") << "report.rtf" << "File too large." << true;
    QTest::newRow("folder that does not exist") << "no such folder/report.rtf" << "No such file or directory." << false;
    QTest::newRow("a file where the folder should be") << "plain file/report.rtf" << "Not a directory." << false;
}

// A failed RTF save shows the native path and the system's reason. The old report stays intact and
// nothing is remembered or opened, and the dialog stays shown and ready with the arrow cursor.
void TestReportsDialog::rtfThatCannotBeSavedOpensNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QFETCH(bool, fullDisk);
    // report.rtf is the file to overwrite in the first row, and the one whose content must survive
    // in every row.
    test::writeFile(env->scratch(QStringLiteral("report.rtf")), "the old report");
    test::writeFile(env->scratch(QStringLiteral("plain file")), "not a folder");
    const QString rtfFile = env->scratch(name);
    f->lastReportPath = env->scratch(QStringLiteral("earlier.rtf"));
    frmReportType dialog(*f);
    dialog.show();
    dialog.txtEdit->setText(analyzeFile());
    env->fileDialog.choose(rtfFile);
    env->messages.answer({MsgResult::Yes});
    {
        // The limit exists only for the full-disk row and ends with this block, before the test
        // reads files back.
        std::optional<test::FileSizeLimit> limit;
        if (fullDisk)
            limit.emplace(256);
        dialog.OKButton_Click();
    }

    // Asked before overwriting the old report, then told why it could not be saved.
    QCOMPARE(env->messages.shown.size(), size_t(fullDisk ? 2 : 1));
    const test::ScriptedMessageBoxes::Shown &shown = env->messages.shown.back();
    // The error names the path in native separators, then gives the reason on its own line.
    QCOMPARE(shown.text, "Could not save \"" + QDir::toNativeSeparators(rtfFile) + "\".\n" + reason);
    QCOMPARE(shown.style, 0x10);
    QCOMPARE(shown.title, QStringLiteral("Quennel"));
    // Even with a size limit in force, the earlier report's content must be left as it was.
    QCOMPARE(test::readFile(env->scratch(QStringLiteral("report.rtf"))), QByteArray("the old report"));
    // The next report starts where the last one was made, not where this one failed.
    QCOMPARE(f->lastReportPath, env->scratch(QStringLiteral("earlier.rtf")));
    QVERIFY(env->settings->getSetting(QStringLiteral("LastSavedPathRTF")).isEmpty());
    QVERIFY(env->shell.opened.isEmpty());
    QVERIFY(isReady(dialog));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
}

// Two ways the HTML report cannot be written: no System folder, or a folder sitting at the
// report's path.
void TestReportsDialog::failedHtmlReportLeavesTheDialogReady_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no System folder") << false << "No such file or directory.";
    QTest::newRow("a folder where the report should be") << true << "Filename refers to a directory.";
}

// A failed HTML save shows the error and leaves the dialog visible and ready, so Cancel still
// closes it as rejected.
void TestReportsDialog::failedHtmlReportLeavesTheDialogReady()
{
    QFETCH(bool, folderInItsPlace);
    QFETCH(QString, reason);
    // Removing the whole System folder makes the report's parent missing.
    QVERIFY(QDir(modMain::systemFolder()).removeRecursively());
    if (folderInItsPlace)
        QVERIFY(QDir().mkpath(htmlReportPath()));
    frmReportType dialog(*f);
    dialog.show();
    dialog.txtEdit->setText(analyzeFile());
    dialog.cboFormat->setCurrentIndex(0);
    dialog.OKButton_Click();

    QVERIFY(isReady(dialog));
    QVERIFY(dialog.isVisible());
    // This is the only message shown, so the checks that follow read index 0.
    QCOMPARE(env->messages.texts(),
             QStringList{"Could not save \"" + QDir::toNativeSeparators(htmlReportPath()) + "\".\n" + reason});
    QCOMPARE(env->messages.shown[0].style, 0x10);
    QCOMPARE(env->messages.shown[0].title, QStringLiteral("Quennel"));
    QVERIFY(env->shell.opened.isEmpty());

    // The dialog must still answer its buttons after the failure.
    QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The first paint of the main window after update() must come before the RTF file exists, so
// pending repaints are handled before the report is written.
void TestReportsDialog::windowsRepaintBeforeTheReportIsMade()
{
    // What the closed save dialog covered waits to be painted again when the report starts.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    const QString rtfFile = env->scratch(QStringLiteral("report.rtf"));
    std::optional<bool> reportThereAtRepaint;
    // Only the first paint is recorded, since later paints would see the file.
    PaintProbe probe([&] {
        if (!reportThereAtRepaint)
            reportThereAtRepaint = QFile::exists(rtfFile);
    });
    f->installEventFilter(&probe);
    frmReportType dialog(*f);
    dialog.txtEdit->setText(analyzeFile());
    env->fileDialog.choose(rtfFile);
    // Queues a repaint that stands for the area the save dialog covered.
    f->update();
    dialog.OKButton_Click();
    // Lets a paint run even if the click handled none; a first paint here sees the file and fails
    // the check.
    QCoreApplication::processEvents();

    QVERIFY(reportThereAtRepaint.has_value());
    // The file being missing at the first paint is what proves the repaint came first.
    QVERIFY(!*reportThereAtRepaint);
    QCOMPARE(env->shell.opened, QStringList{rtfFile});
}

// The Report button stops narration, then shows the dialog modally under the main window. Each
// press makes a new dialog with an empty path and RTF chosen, whatever was entered the time
// before.
void TestReportsDialog::reportsButtonShowsTheDialogModallyAfterStoppingNarration()
{
    // Narration must be playing so that the STOP can be seen.
    playNarration(QStringLiteral("/x/gbs_S1.swf"));
    int opened = 0;
    // Runs inside the modal loop: it finds the dialog, checks its starting state, can change the
    // fields, and cancels so the click returns.
    const auto inspectAndCancel = [&](bool typeSomething) {
        auto *dialog = qobject_cast<frmReportType *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        ++opened;
        QCOMPARE(dialog->parentWidget(), f.get());
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->txtEdit->text().isEmpty());
        QCOMPARE(dialog->cboFormat->currentIndex(), 1);
        if (typeSomething) {
            dialog->txtEdit->setText(analyzeFile());
            dialog->cboFormat->setCurrentIndex(0);
        }
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
    };

    // Queued before the click, because the click does not return until the modal dialog closes.
    QTimer::singleShot(0, this, [&] { inspectAndCancel(true); });
    QTest::mouseClick(f->button(QStringLiteral("Report"))->face(), Qt::LeftButton);
    // STOP follows the clip that was playing, so narration stops when the button is pressed.
    QCOMPARE(env->players.played(), (QStringList{"/x/gbs_S1.swf", "STOP"}));

    // Every opening starts afresh.
    QTimer::singleShot(0, this, [&] { inspectAndCancel(false); });
    // The button's label opens the dialog as well as its face does.
    QTest::mouseClick(f->button(QStringLiteral("Report"))->label(), Qt::LeftButton);
    QCOMPARE(opened, 2);
    QVERIFY(!QApplication::activeModalWidget());
}

// QTEST_MAIN makes the QApplication and runs the slots; the moc include is needed because Q_OBJECT
// is declared in this source file.
QTEST_MAIN(TestReportsDialog)
#include "test_reports_dialog.moc"
