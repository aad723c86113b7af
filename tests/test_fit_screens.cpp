// Run once per screen (see CMakeLists.txt): a screen of a given size and text scale, the program's
// display scaling, and every window laid out and shown on it, compared with the window as designed.

#include "app/about_box.h"
#include "app/controls.h"
#include "app/main_window.h"
#include "app/main_window_design.h"
#include "app/mod_main.h"
#include "app/on_screen.h"
#include "app/screen_placement.h"
#include "app/skinned_button.h"
#include "app/splash.h"
#include "lists/frm_edit.h"
#include "platform/file_dialog.h"
#include "platform/platform.h"
#include "platform/qt_platform.h"
#include "reports/report_dialog.h"
#include "support/test_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace quennel;

namespace {

const QStringList questionFiles = {"gbsquestions.txt", "mpquestions.txt", "sbdquestions.txt", "psdquestions.txt",
                                   "hrpquestions.txt"};

const QStringList brainstormPages = {"fraStrength", "fraWeakness", "fraOpportunity", "fraThreats"};
const QStringList analyzePages = {"fraASSummary", "fraAWeakness", "fraAOpportunity", "fraAThreats",
                                  "fraAnalyzeOpportunity", "fraAnalyzeThreat"};

QRect inWindow(const QWidget *control, const QWidget *window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// A page shown in front of the control, or of one of its containers, hides it.
bool behindAPage(const QWidget *control, const QWidget *window)
{
    for (const QWidget *layer = control; layer != window; layer = layer->parentWidget()) {
        const QObjectList siblings = layer->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(layer) + 1; i < siblings.size(); ++i) {
            const auto *page = qobject_cast<const PictureBox *>(siblings.at(i));
            if (page && page->isVisibleTo(window) && page->geometry().contains(layer->geometry()))
                return true;
        }
    }
    return false;
}

// The controls a window shows: every visible control laid out in twips except the picture
// containers, which only hold and back the others, and the controls a page covers.
QList<QWidget *> shownControls(QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *control : window.findChildren<QWidget *>())
        if (control->property(twipsProperty).isValid() && !qobject_cast<PictureBox *>(control)
            && control->isVisibleTo(&window) && !behindAPage(control, &window))
            controls.append(control);
    return controls;
}

// A skinned button's caption lies on its face by design.
bool sameButton(const QWidget *a, const QWidget *b)
{
    const auto code = [](const QWidget *control) {
        const QString name = control->objectName();
        for (const char *prefix : {"imgBtn", "lblBtn"})
            if (name.startsWith(QLatin1String(prefix)))
                return name.mid(6);
        return QString();
    };
    return !code(a).isEmpty() && code(a) == code(b);
}

// The rectangle an option button or a check box draws its indicator in.
QRect indicatorOf(const QAbstractButton *button)
{
    QStyleOptionButton look;
    look.initFrom(button);
    look.text = button->text();
    const bool option = qobject_cast<const QRadioButton *>(button);
    return button->style()->subElementRect(option ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                           &look, button);
}

// The side of the indicators of option buttons and check boxes at 96 DPI.
constexpr int designedIndicatorSide = 14;

// The scale the windows are expected at.
double expectedScale()
{
    return qEnvironmentVariable("QUENNEL_TEST_SCALE").toDouble();
}

// The scale the windows themselves are drawn at, below 1 on a screen smaller than the design, where
// Qt's own scale stays at 1.
double expectedWindowScale()
{
    return std::min(1.0, expectedScale());
}

// Names what a control's rectangle cuts off of its text or indicator; empty when it shows all.
QString clippedText(const QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->hasScaledContents() || label->text().isEmpty())
            return {};
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width()
                                                  && metrics.height() <= label->height();
        return fits ? QString() : label->text();
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        // The caption is drawn within the button's contents, its frame and margins aside.
        QStyleOptionButton look;
        look.initFrom(button);
        look.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &look, button);
        return metrics.horizontalAdvance(button->text()) <= contents.width() && metrics.height() <= contents.height()
                   ? QString()
                   : button->text();
    }
    // An option button or a check box needs room for its indicator and its caption.
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        const bool fits = button->rect().contains(indicatorOf(button))
                          && button->sizeHint().width() <= button->width()
                          && (button->text().isEmpty() || metrics.height() <= button->height());
        return fits ? QString() : button->objectName() + u' ' + button->text();
    }
    // Its size hint holds the longest item beside the arrow.
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->sizeHint().width() <= combo->width() ? QString() : combo->currentText();
    return {};
}

// A line with ascenders and descenders, as a user types it.
const QString tallLine = QStringLiteral("Jyp gqj");

// The rectangle in which two pictures of the same size differ; empty when they do not.
QRect differingArea(const QImage &drawn, const QImage &blank)
{
    QRect area;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != blank.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

// The ink, in device pixels, of a line painted unclipped in a control's font, at the control's text
// scale and device pixel ratio, in its text colour on its background.
QRect inkUnclipped(const QWidget *control, const QString &line, QPalette::ColorRole background,
                   QPalette::ColorRole text)
{
    const QFontMetrics metrics(control->font(), control);
    const qreal ratio = control->devicePixelRatioF();
    const QSize size(metrics.horizontalAdvance(line) + 4 * metrics.height(), 3 * metrics.height());
    QImage blank((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    blank.setDevicePixelRatio(ratio);
    blank.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    blank.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    blank.fill(control->palette().color(background));
    QImage drawn = blank;
    QPainter painter(&drawn);
    painter.setFont(control->font());
    painter.setPen(control->palette().color(text));
    painter.drawText(QPoint(2 * metrics.height(), metrics.height() + metrics.ascent()), line);
    painter.end();
    return differingArea(drawn, blank);
}

// What a control paints of a line: where its picture with the line differs from its picture
// without it, in device pixels, and its picture without it.
struct PaintedLine {
    QRect ink;
    QImage blank;
};

PaintedLine paintedLine(QWidget *control, const std::function<void(const QString &)> &show)
{
    show(QString());
    const QImage blank = control->grab().toImage();
    show(tallLine);
    return {differingArea(control->grab().toImage(), blank), blank};
}

// A step in colour that a frame makes and no shade of a gradient does.
bool frameStep(QRgb a, QRgb b)
{
    return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))}) > 8;
}

// The rows a control paints as the field its text lies on, in column x around row y: up and down to
// where its frame begins.
std::pair<int, int> fieldRows(const QImage &blank, int x, int y)
{
    int top = y;
    while (top > 0 && !frameStep(blank.pixel(x, top - 1), blank.pixel(x, top)))
        --top;
    int bottom = y;
    while (bottom + 1 < blank.height() && !frameStep(blank.pixel(x, bottom + 1), blank.pixel(x, bottom)))
        ++bottom;
    return {top, bottom};
}

// What a text box or combo box does to a line with ascenders and descenders, judged by what it
// paints: it must paint the line's whole ink, as the line painted unclipped has it, with a row of its
// field clear above and below, so that no glyph meets the frame. The line is typed into a text box; a
// combo box shows it as its current item. Empty when the control shows the line whole.
QString lineFault(QWidget *control)
{
    PaintedLine painted;
    QRect unclipped;
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        // As a user types: the box has the focus, which its frame shows.
        QTest::mouseClick(box, Qt::LeftButton);
        if (!box->hasFocus())
            return QStringLiteral("takes no focus on a click");
        painted = paintedLine(box, [box](const QString &line) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, line);
            // The cursor stands where it stands in the empty box: no part of what the line adds.
            QTest::keyClick(box, Qt::Key_Home);
        });
        unclipped = inkUnclipped(box, tallLine, QPalette::Base, QPalette::Text);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        const int current = combo->currentIndex();
        const int first = combo->count();
        combo->addItem(QString());
        combo->addItem(tallLine);
        painted = paintedLine(combo, [combo, first](const QString &line) {
            combo->setCurrentIndex(line.isEmpty() ? first : first + 1);
        });
        combo->removeItem(first + 1);
        combo->removeItem(first);
        combo->setCurrentIndex(current);
        unclipped = inkUnclipped(combo, tallLine, QPalette::Button, QPalette::ButtonText);
    } else {
        return {};
    }
    const QRect &ink = painted.ink;
    if (ink.height() < unclipped.height())
        return QStringLiteral("cuts %1 of %2 rows off \"%3\"").arg(unclipped.height() - ink.height())
            .arg(unclipped.height()).arg(tallLine);
    const auto [top, bottom] = fieldRows(painted.blank, ink.center().x(), ink.center().y());
    if (ink.top() <= top || ink.bottom() >= bottom)
        return QStringLiteral("paints \"%1\" on rows %2 to %3 of its field's %4 to %5")
            .arg(tallLine).arg(ink.top()).arg(ink.bottom()).arg(top).arg(bottom);
    return {};
}

// Where a control draws: a text draws nothing above its capitals, so two labels may share that row.
QRect drawnArea(const QWidget *control, const QWidget *window)
{
    QRect area = inWindow(control, window);
    if (const auto *label = qobject_cast<const QLabel *>(control); label && !label->hasScaledContents()) {
        const QFontMetrics metrics = label->fontMetrics();
        area.setTop(area.top() + metrics.ascent() - metrics.capHeight());
    }
    return area;
}

// Every shown control lies within its containers and the window, shows all its text and lies
// clear of every other one.
void verifyLayout(QWidget &window, const QString &state)
{
    const QList<QWidget *> controls = shownControls(window);
    QVERIFY2(!controls.isEmpty(), qPrintable(state));
    for (QWidget *control : controls) {
        const QString where = state + QStringLiteral(": ") + control->objectName();
        for (const QWidget *holder = control->parentWidget(); holder != &window; holder = holder->parentWidget())
            QVERIFY2(inWindow(holder, &window).contains(inWindow(control, &window)),
                     qPrintable(where + QStringLiteral(" beyond ") + holder->objectName()));
        QVERIFY2(window.rect().contains(inWindow(control, &window)),
                 qPrintable(where + QStringLiteral(" beyond the window")));
        const QString clipped = clippedText(control);
        QVERIFY2(clipped.isEmpty(), qPrintable(where + QStringLiteral(" cuts off \"") + clipped + u'"'));
        // An indicator is drawn at least at the size it has at 96 DPI, at the window's scale.
        const auto *button = qobject_cast<const QAbstractButton *>(control);
        if (button && !qobject_cast<const QPushButton *>(button)) {
            const QSize indicator = indicatorOf(button).size();
            const int side = qFloor(designedIndicatorSide * expectedWindowScale());
            QVERIFY2(indicator.width() >= side && indicator.height() >= side,
                     qPrintable(where + QStringLiteral(" draws its indicator at ") + QString::number(indicator.width())
                                + u'x' + QString::number(indicator.height())));
        }
        const QString fault = lineFault(control);
        QVERIFY2(fault.isEmpty(), qPrintable(where + u' ' + fault));
    }
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget *a = controls.at(i);
            const QWidget *b = controls.at(j);
            if (sameButton(a, b)) {
                // A caption stands on its face, clear of the face's edges.
                const QWidget *face = a->objectName().startsWith(QLatin1String("imgBtn")) ? a : b;
                const QWidget *caption = face == a ? b : a;
                QVERIFY2(inWindow(face, &window).adjusted(2, 2, -2, -2).contains(drawnArea(caption, &window)),
                         qPrintable(state + QStringLiteral(": ") + caption->objectName()
                                    + QStringLiteral(" reaches the edge of its face")));
                continue;
            }
            QVERIFY2(!drawnArea(a, &window).intersects(drawnArea(b, &window)),
                     qPrintable(state + QStringLiteral(": ") + a->objectName() + QStringLiteral(" overlaps ")
                                + b->objectName()));
        }
}

// The size in device pixels at which a control draws its text.
double textPixels(const QWidget *control)
{
    return control->font().pointSizeF() * control->logicalDpiY() / 72.0 * control->devicePixelRatioF();
}

// No shown text is smaller than the same text of the window as designed, shown at 96 DPI, and drawn
// at the window's scale where the window is drawn smaller than designed: never below the smallest scale.
void verifyTextSizes(QWidget &window, const QHash<QString, double> &designPoints, const QString &state)
{
    QVERIFY(expectedWindowScale() >= smallestWindowScale);
    for (const QWidget *control : shownControls(window)) {
        if (!designPoints.contains(control->objectName()))
            continue;
        const double designed = designPoints.value(control->objectName()) * 96.0 / 72.0 * expectedWindowScale();
        QVERIFY2(textPixels(control) >= designed - 0.01,
                 qPrintable(state + QStringLiteral(": ") + control->objectName() + QStringLiteral(" draws its text at ")
                            + QString::number(textPixels(control)) + QStringLiteral(" pixels, not ")
                            + QString::number(designed)));
    }
}

// The font of every control laid out in twips of a window built for 15 twips per pixel.
QHash<QString, double> designedFonts(const QWidget &window)
{
    QHash<QString, double> points;
    for (const QWidget *control : window.findChildren<QWidget *>())
        if (control->property(twipsProperty).isValid())
            points.insert(control->objectName(), control->font().pointSizeF());
    return points;
}

constexpr int tallestBand = 24;

// The height of the empty band at the bottom of what a window shows: the rows, up from its lower
// edge, that are all of one colour (a one-pixel border at the sides aside), looked for in its lowest
// rows only.
int emptyBandAtBottom(QWidget &window)
{
    const int rows = std::min(window.height(), 4 * tallestBand);
    const QImage image = window.grab(QRect(0, window.height() - rows, window.width(), rows)).toImage();
    const int border = qCeil(image.devicePixelRatio());
    int y = image.height() - 1;
    for (; y >= 0; --y) {
        const QRgb colour = image.pixel(border, y);
        bool flat = true;
        for (int x = border; x < image.width() - border && flat; ++x)
            flat = image.pixel(x, y) == colour;
        if (!flat)
            break;
    }
    return qCeil((image.height() - 1 - y) / image.devicePixelRatio());
}

void verifyNoEmptyBand(QWidget &window)
{
    const int band = emptyBandAtBottom(window);
    QVERIFY2(band <= tallestBand, qPrintable(window.objectName() + QStringLiteral(" shows an empty band of ")
                                             + QString::number(band) + QStringLiteral(" pixels at its bottom")));
}

// How far, on average over its colour channels, what the main window shows lies from its background
// picture drawn at the window's scale, both seen in cells of 16 x 16 pixels. Where the side menu alone
// shows, little but its buttons lies over the picture.
double distanceFromItsPicture(QWidget &window)
{
    const QSize cells = window.size() / 16;
    const QImage shown = window.grab().toImage().scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage picture(QString::fromLatin1(mainDesign::backgroundPictureFile));
    const QImage drawn = picture.scaled((QSizeF(picture.size()) * expectedWindowScale()).toSize(), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation)
                             .copy(window.rect())
                             .scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double distance = 0;
    for (int y = 0; y < cells.height(); ++y)
        for (int x = 0; x < cells.width(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = drawn.pixelColor(x, y);
            distance += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
        }
    return distance / (3.0 * cells.width() * cells.height());
}

// Shows a window as the program does and waits until the window system has framed and painted it.
void showOnScreen(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
}

void verifyOnScreen(const QWidget &window)
{
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(window.objectName() + QStringLiteral(" at ")
                        + QString::number(window.frameGeometry().x()) + u',' + QString::number(window.frameGeometry().y())
                        + u' ' + QString::number(window.frameGeometry().width()) + u'x'
                        + QString::number(window.frameGeometry().height())));
}

// A window that fits the work area shows whole: at its size in twips.
void verifyWhole(const QWidget &window, double twipsPerPixel)
{
    const QSizeF twips = windowTwipsOf(&window);
    QCOMPARE(window.size(), QSize(twipsToPixels(twips.width(), twipsPerPixel), twipsToPixels(twips.height(), twipsPerPixel)));
}

// A window taller than the work area is cut to it: it fills the area's height, title bar at its top,
// and shows the top of its content, as much of it as the screen can hold.
void verifyCutToTheScreen(const QWidget &window, double twipsPerPixel)
{
    const int designedHeight = twipsToPixels(windowTwipsOf(&window).height(), twipsPerPixel);
    if (window.height() == designedHeight)
        return;
    QVERIFY(window.height() < designedHeight);
    const QRect available = window.screen()->availableGeometry();
    QCOMPARE(window.frameGeometry().top(), available.top());
    QCOMPARE(window.frameGeometry().height(), available.height());
}

// The file dialog shows its content at the display's text size: the whole of its folder, its
// filters and its places, and every column of its list but the last, which may run on beyond it.
void verifyShowsItsContent(QFileDialog &dialog)
{
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    verifyOnScreen(dialog);
    for (const char *name : {"lookInCombo", "fileTypeCombo", "sidebar"}) {
        const auto *part = dialog.findChild<QWidget *>(QLatin1String(name));
        QVERIFY(part);
        QVERIFY2(part->width() >= part->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 is %2 pixels wide, not %3")
                                .arg(QLatin1String(name))
                                .arg(part->width())
                                .arg(part->sizeHint().width())));
    }
    const auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(list);
    const QHeaderView *header = list->header();
    for (int column = 0; column + 1 < header->count(); ++column)
        QVERIFY2(header->sectionViewportPosition(column) + header->sectionSize(column) <= list->viewport()->width(),
                 qPrintable(header->model()->headerData(column, Qt::Horizontal).toString()
                            + QStringLiteral(" reaches beyond the list")));
}

// An environment variable's state: set or not, and its value.
struct EnvironmentVariable {
    const char *name;
    std::optional<QByteArray> value;

    static EnvironmentVariable of(const char *name)
    {
        return {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt};
    }
    bool operator==(const EnvironmentVariable &other) const { return value == other.value; }
};

char *toString(const EnvironmentVariable &variable)
{
    return QTest::toString(QByteArray(variable.name) + '=' + variable.value.value_or("(unset)"));
}

// The scale settings of the environment the program was started with.
QList<EnvironmentVariable> startEnvironment;

} // namespace

class TestFitScreens : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scaleSettingsReachTheProgram();
    void environmentStaysAsStarted();
    void mainWindowPages_data();
    void mainWindowPages();
    void dialogs();
    void fileDialogs();

private:
    // The fonts of a window as designed: built by make for a display of 15 twips per pixel.
    template<typename Make>
    QHash<QString, double> designedFontsOf(Make make)
    {
        env->desktop.twips = 15;
        const auto window = make();
        env->desktop.twips = screenTwipsPerPixel();
        return designedFonts(*window);
    }

    std::unique_ptr<test::TestPlatform> env;
    QHash<QString, double> mainDesign;
};

void TestFitScreens::init()
{
    env = std::make_unique<test::TestPlatform>();
    env->desktop.twips = screenTwipsPerPixel();
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
    for (const QString &name : questionFiles)
        test::writeFile(env->programFolder() + u'/' + name, "<STRENGTH>\r\n<QUESTION>\r\nS?\r\n</STRENGTH>\r\n");
}

void TestFitScreens::cleanup() { env.reset(); }

void TestFitScreens::scaleSettingsReachTheProgram()
{
    // Qt scales by the asked factors, or by the largest that fits; the rest of the text scale reaches
    // the large-font fit as the logical DPI. Below a scale of 1 Qt scales by 1 and the windows are
    // laid out as for a display of fewer DPI.
    const double scale = expectedScale();
    const double shown = QGuiApplication::primaryScreen()->devicePixelRatio();
    const double qtScale = std::max(1.0, scale);
    QVERIFY2(qAbs(shown - qtScale) < 0.01, qPrintable(QStringLiteral("scale %1, not %2").arg(shown).arg(qtScale)));
    if (scale < 1) {
        const double drawn = 15.0 / screenTwipsPerPixel();
        QVERIFY2(qAbs(drawn - scale) < 0.01, qPrintable(QStringLiteral("windows drawn at %1, not %2").arg(drawn).arg(scale)));
    } else {
        QCOMPARE(screenTwipsPerPixel(), 1440.0 / qEnvironmentVariableIntValue("QUENNEL_TEST_LOGICAL_DPI"));
    }
}

void TestFitScreens::environmentStaysAsStarted()
{
    for (const EnvironmentVariable &started : startEnvironment)
        QCOMPARE(EnvironmentVariable::of(started.name), started);
}

void TestFitScreens::mainWindowPages_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("page");
    QTest::newRow("side menu") << QString() << QString();
    QTest::newRow("Brainstorm first page") << "fraBrainstorm" << QString();
    for (const QString &page : brainstormPages)
        QTest::newRow(qPrintable(page)) << "fraBrainstorm" << page;
    QTest::newRow("Analyze file list") << "fraAnalyze" << QString();
    for (const QString &page : analyzePages)
        QTest::newRow(qPrintable(page)) << "fraAnalyze" << page;
}

void TestFitScreens::mainWindowPages()
{
    QFETCH(QString, stage);
    QFETCH(QString, page);

    // The same for every row.
    if (mainDesign.isEmpty())
        mainDesign = designedFontsOf([] { return std::make_unique<frmMain>(); });
    frmMain f;
    if (!stage.isEmpty())
        f.control(stage)->show();
    for (const char *option : {"optGBS", "optMP", "optSBD", "optPSD", "optHRP"})
        QCOMPARE(f.control(QString::fromLatin1(option))->isVisibleTo(&f), stage == QLatin1String("fraBrainstorm"));
    if (stage == QLatin1String("fraBrainstorm"))
        f.control(QStringLiteral("picBBack"))->setVisible(!page.isEmpty());
    if (stage == QLatin1String("fraAnalyze"))
        f.control(QStringLiteral("picABack"))->setVisible(!page.isEmpty());
    if (!page.isEmpty()) {
        f.control(page)->show();
        f.control(QStringLiteral("cmdUndo"))->show();
        f.control(QStringLiteral("cmdRedo"))->show();
    }
    showOnScreen(f);
    verifyOnScreen(f);
    const QString state = page.isEmpty() ? (stage.isEmpty() ? QStringLiteral("side menu") : stage) : page;
    // On a screen too small for the window even at the smallest scale the window is cut to the work
    // area; on any other it shows whole, every control within it.
    if (qEnvironmentVariableIntValue("QUENNEL_TEST_CUT")) {
        verifyCutToTheScreen(f, screenTwipsPerPixel());
    } else {
        verifyWhole(f, screenTwipsPerPixel());
        verifyLayout(f, state);
    }
    verifyTextSizes(f, mainDesign, state);
    verifyNoEmptyBand(f);
    // The background picture is drawn whole at the window's scale, not cut to the window: drawn
    // as it is, it lies 7 or more away.
    if (stage.isEmpty()) {
        const double distance = distanceFromItsPicture(f);
        QVERIFY2(distance < 5, qPrintable(QStringLiteral("the window shows its picture %1 away from it").arg(distance)));
    }
}

void TestFitScreens::dialogs()
{
    frmMain f;
    showOnScreen(f);

    frmSplash splash;
    showOnScreen(splash);
    verifyOnScreen(splash);
    verifyNoEmptyBand(splash);

    const QHash<QString, double> editDesign = designedFontsOf([&] { return std::make_unique<frmEdit>(f); });
    frmEdit edit(f);
    showOnScreen(edit);
    verifyOnScreen(edit);
    verifyLayout(edit, QStringLiteral("edit dialog"));
    verifyTextSizes(edit, editDesign, QStringLiteral("edit dialog"));
    verifyNoEmptyBand(edit);

    const QHash<QString, double> aboutDesign = designedFontsOf([&] { return std::make_unique<frmAbout>(&f); });
    frmAbout about(&f);
    showOnScreen(about);
    verifyOnScreen(about);
    verifyLayout(about, QStringLiteral("about box"));
    verifyTextSizes(about, aboutDesign, QStringLiteral("about box"));
    verifyNoEmptyBand(about);

    const QHash<QString, double> reportDesign = designedFontsOf([&] { return std::make_unique<frmReportType>(f); });
    frmReportType report(f);
    showOnScreen(report);
    verifyOnScreen(report);
    verifyLayout(report, QStringLiteral("report dialog"));
    verifyTextSizes(report, reportDesign, QStringLiteral("report dialog"));
    verifyNoEmptyBand(report);
}

void TestFitScreens::fileDialogs()
{
    // A user whose file dialogs never ran: Qt keeps their last column widths in its own settings.
    QTemporaryDir userSettings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings.path());
    QtPlatform desktop;
    const FileDialogRequest request{QStringLiteral("All Brainstorming Files|*.bsm|All Files|*.*"),
                                    env->documentsFolder(), QString(), QStringLiteral("Open")};
    for (const bool save : {false, true}) {
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            verifyShowsItsContent(*dialog);
            dialog->reject();
        });
        const std::optional<QString> chosen = save ? platform().fileDialog->showSave(request)
                                                   : platform().fileDialog->showOpen(request);
        QVERIFY(!chosen);
        if (QTest::currentTestFailed())
            return;
    }
}

int main(int argc, char *argv[])
{
    for (const char *name : {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        startEnvironment.append(EnvironmentVariable::of(name));
    const std::unique_ptr<QApplication> app = createApplication(argc, argv);
    TestFitScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fit_screens.moc"
