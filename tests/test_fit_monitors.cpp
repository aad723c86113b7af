// Run once per pair of scales (see CMakeLists.txt): a laptop and a monitor, each with a scale of its
// own, and the windows moved from one to the other as the window system moves them.

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/on_screen.h"
#include "app/splash.h"
#include "lists/frm_edit.h"
#include "platform/platform.h"
#include "platform/qt_platform.h"
#include "reports/report_dialog.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace quennel;

namespace {

// The scales the screens are expected at, in the order Qt lists them.
QList<double> expectedScales()
{
    QList<double> scales;
    const QStringList listed = qEnvironmentVariable("QUENNEL_TEST_SCALES").split(u';');
    for (const QString &scale : listed)
        scales.append(scale.toDouble());
    return scales;
}

QByteArray startedScreenFactors;

QScreen *otherScreen(const QWidget &window)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.at(screens.indexOf(window.screen()) == 0 ? 1 : 0);
}

// Moves a window to another screen as the window system does: the window learns of its new screen,
// its native window keeps its size in physical pixels.
void moveToScreen(QWidget &window, QScreen *screen)
{
    window.windowHandle()->setScreen(screen);
    QCoreApplication::processEvents();
}

// A picture as its pixels, whatever device pixel ratio it was made for.
QImage inPixels(const QImage &picture)
{
    QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

// What the screen shows of a window: its native window, in physical pixels, filled from the picture
// the window last painted into its backing store.
QImage shownOnScreen(QWidget &window)
{
    const QPaintDevice *device = window.backingStore()->paintDevice();
    if (device->devType() != QInternal::Image)
        return {};
    const QWindow *handle = window.windowHandle();
    const QSize native = (QSizeF(handle->size()) * handle->devicePixelRatio()).toSize();
    return inPixels(static_cast<const QImage *>(device)->copy(QRect(QPoint(0, 0), native)));
}

// How a window's picture on the screen differs from the one it paints for itself; empty when alike.
QString differences(const QImage &shown, const QImage &painted)
{
    if (shown.size() != painted.size())
        return QStringLiteral("%1x%2 on the screen, %3x%4 painted")
            .arg(shown.width()).arg(shown.height()).arg(painted.width()).arg(painted.height());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != painted.pixel(x, y);
    return differing ? QStringLiteral("%1 pixels differ").arg(differing) : QString();
}

// The window shows on the screen the same picture that it paints for itself, whole: at its own
// size, with the given controls inside it, and within the available area of the screen.
void verifyWhole(QWidget &window, QScreen *screen, const QStringList &controls)
{
    const QString name = window.objectName();
    QCOMPARE(window.screen(), screen);
    const QWindow *handle = window.windowHandle();
    QTRY_COMPARE(handle->geometry().size(), window.size());
    QVERIFY2(screen->availableGeometry().contains(handle->frameGeometry()),
             qPrintable(name + QStringLiteral(" reaches beyond ") + screen->name()));
    const QRect onScreen = handle->geometry();
    for (const QString &controlName : controls) {
        const QWidget *control = window.findChild<QWidget *>(controlName);
        QVERIFY2(control && control->isVisible(), qPrintable(controlName));
        const QRect inWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
        QVERIFY2(QRect(QPoint(0, 0), onScreen.size()).contains(inWindow),
                 qPrintable(name + QStringLiteral(": ") + controlName + QStringLiteral(" is cut off")));
    }
    const QString differ = differences(shownOnScreen(window), inPixels(window.grab().toImage()));
    QVERIFY2(differ.isEmpty(), qPrintable(name + QStringLiteral(" on ") + screen->name() + QStringLiteral(": ") + differ));
}

// Shows a window as the program does and waits until the window system has painted it.
void showOnScreen(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
}

// To the other screen and back: the window is whole on both.
void verifyFollowsScreens(QWidget &window, const QStringList &controls)
{
    const QScreen *started = window.screen();
    for (int move = 0; move < 2; ++move) {
        QScreen *target = otherScreen(window);
        moveToScreen(window, target);
        verifyWhole(window, target, controls);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(window.screen(), started);
}

} // namespace

class TestFitMonitors : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachScreenHasItsScale();
    void mainWindowFollowsItsScreen_data();
    void mainWindowFollowsItsScreen();
    void dialogsFollowTheirScreen();

private:
    std::unique_ptr<test::TestPlatform> env;
};

void TestFitMonitors::init()
{
    env = std::make_unique<test::TestPlatform>();
    env->desktop.twips = screenTwipsPerPixel();
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
    test::writeFile(env->programFolder() + QStringLiteral("/gbsquestions.txt"),
                    "<STRENGTH>\r\n<QUESTION>\r\nS?\r\n</STRENGTH>\r\n");
}

void TestFitMonitors::cleanup() { env.reset(); }

void TestFitMonitors::eachScreenHasItsScale()
{
    // The asked scale where the main window fits the screen, the largest that fits where it does not.
    const QList<double> scales = expectedScales();
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), scales.size());
    for (qsizetype i = 0; i < screens.size(); ++i)
        QVERIFY2(qAbs(screens.at(i)->devicePixelRatio() - scales.at(i)) < 0.01,
                 qPrintable(QStringLiteral("%1 at %2, not %3")
                                .arg(screens.at(i)->name())
                                .arg(screens.at(i)->devicePixelRatio())
                                .arg(scales.at(i))));
    // Programs the program starts get the environment it was started with.
    QCOMPARE(qgetenv("QT_SCREEN_SCALE_FACTORS"), startedScreenFactors);
}

void TestFitMonitors::mainWindowFollowsItsScreen_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QStringList>("controls");
    const QStringList sideMenu = {"imgBtnQuit", "lblBtnQuit", "chkMute", "Label8"};
    QTest::newRow("side menu") << QString() << sideMenu;
    QTest::newRow("Brainstorm") << "fraBrainstorm"
                                << sideMenu + QStringList{"imgBtnBNext", "lblBtnBNext", "imgBtnBQuit", "lblBtnBQuit"};
    QTest::newRow("Analyze") << "fraAnalyze"
                             << sideMenu + QStringList{"imgBtnANext", "lblBtnANext", "imgBtnAQuit", "lblBtnAQuit"};
}

void TestFitMonitors::mainWindowFollowsItsScreen()
{
    QFETCH(QString, stage);
    QFETCH(QStringList, controls);
    frmMain f;
    if (!stage.isEmpty())
        f.control(stage)->show();
    showOnScreen(f);
    verifyFollowsScreens(f, controls);
}

void TestFitMonitors::dialogsFollowTheirScreen()
{
    frmMain f;
    showOnScreen(f);
    frmSplash splash;
    frmEdit edit(f);
    frmAbout about(&f);
    frmReportType report(f);
    for (QWidget *dialog : std::initializer_list<QWidget *>{&splash, &edit, &about, &report}) {
        showOnScreen(*dialog);
        verifyFollowsScreens(*dialog, {});
        if (QTest::currentTestFailed())
            return;
        dialog->hide();
    }
}

int main(int argc, char *argv[])
{
    startedScreenFactors = qgetenv("QT_SCREEN_SCALE_FACTORS");
    const std::unique_ptr<QApplication> app = createApplication(argc, argv);
    TestFitMonitors test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fit_monitors.moc"
