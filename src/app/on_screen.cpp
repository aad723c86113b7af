#include "app/on_screen.h"

#include "app/main_window_design.h"
#include "app/screen_following.h"
#include "app/screen_placement.h"
#include "platform/qt_platform.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QMoveEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

namespace quennel {
namespace {

constexpr char scaleFactorVariable[] = "QT_SCALE_FACTOR";
constexpr char screenFactorsVariable[] = "QT_SCREEN_SCALE_FACTORS";

// Places its window when the window is first shown, at least at the size its layout then asks for,
// and again whenever the frame the window system puts around it turns out other than the one it was
// placed for, until the user moves it.
class ScreenKeeper final : public QObject {
public:
    ScreenKeeper(QWidget &window, WindowFrame frame)
        : QObject(&window)
        , m_window(window)
        , m_frame(std::move(frame))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window) {
            if (event->type() == QEvent::Show && !m_placement) {
                m_window.resize(m_window.size().expandedTo(m_window.sizeHint()));
                m_placement.emplace(m_window.size());
                // The window system reports the frame's arrival to the window, not to the widget.
                if (QWindow *handle = m_window.windowHandle())
                    handle->installEventFilter(this);
                followFrame();
            } else if (m_placement
                       && (event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate)) {
                followFrame();
            }
        } else if (watched == m_window.windowHandle()) {
            switch (event->type()) {
            case QEvent::Expose:
            case QEvent::Resize:
                followFrame();
                break;
            case QEvent::Move:
                followFrame();
                m_placement->reportedAt(static_cast<QMoveEvent *>(event)->pos());
                if (!m_placement->following()) {
                    watched->removeEventFilter(this);
                    m_window.removeEventFilter(this);
                    deleteLater();
                }
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void followFrame()
    {
        const QScreen *screen = m_window.screen();
        if (!screen)
            return;
        const std::optional<QRect> placed = m_placement->placeFor(m_frame(m_window), screen->availableGeometry());
        if (!placed)
            return;
        if (placed->size() != m_window.size())
            m_window.setFixedSize(placed->size());
        // The client area's own geometry: where a window's position puts its frame depends on what
        // the window system knows of the frame at that moment.
        m_window.setGeometry(*placed);
    }

    QWidget &m_window;
    WindowFrame m_frame;
    std::optional<FramePlacement> m_placement;
};

// The frame the window system has put around a window so far. The widget's own frame geometry is
// only brought up to date when the window system moves or resizes the window.
QMargins frameFromWindowSystem(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Room for the frame a window manager adds around a window, in physical pixels: a title bar and thin
// borders as common desktops draw them. The frame a window really gets is met once it is shown.
constexpr QMargins frameAllowance(4, 40, 4, 4);

// The main window at its largest, at scale 1: its designed width, and its designed height or, at text
// scales where its height follows its background picture, the picture's height.
QSize largestMainWindow()
{
    const int pictureHeight = QImageReader(QString::fromLatin1(mainDesign::backgroundPictureFile)).size().height();
    return {mainDesign::clientWidthTwips / 15, std::max(mainDesign::clientHeightTwips / 15, pictureHeight)};
}

// The factor QT_SCALE_FACTOR asks Qt to scale by on top of the screens' own factors.
double globalScaleFactor()
{
    bool valid = false;
    const double factor = qgetenv(scaleFactorVariable).toDouble(&valid);
    return valid ? factor : 1.0;
}

// Sets an environment variable while it lives, and then leaves it as it was.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironmentVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable &) = delete;
    ScopedEnvironmentVariable &operator=(const ScopedEnvironmentVariable &) = delete;

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_previous;
};

} // namespace

std::unique_ptr<QApplication> createApplication(int &argc, char **argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    auto application = std::make_unique<QApplication>(argc, argv);
    // Each screen keeps the scale the desktop asks for it where the main window fits that screen at
    // it, and gets the largest that fits where it does not.
    QList<double> asked;
    QList<double> scales;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        asked.append(screen->devicePixelRatio());
        const QSize available = (QSizeF(screen->availableGeometry().size()) * asked.constLast()).toSize();
        scales.append(scaleThatFits(asked.constLast(), largestMainWindow(), frameAllowance, available));
    }
    // Qt paints widgets at a scale of 1 or more only: the windows themselves are drawn smaller where a
    // screen needs a scale below 1, and Qt scales each screen by the rest of its scale.
    const double windowScale =
        std::min(1.0, scales.isEmpty() ? 1.0 : *std::min_element(scales.cbegin(), scales.cend()));
    QList<double> factors;
    bool changed = false;
    for (qsizetype i = 0; i < scales.size(); ++i) {
        factors.append(scales.at(i) / windowScale);
        changed = changed || !qFuzzyCompare(factors.constLast(), asked.at(i));
    }
    if (changed) {
        // Qt fixes its scales when the application object is created: the new one gets a factor for
        // each screen, in the order Qt lists them, which takes the place of the desktop's own factor
        // for that screen, times the global factor. Screen factors that all come out at 1 Qt takes
        // for none and keeps the desktop's own: then the global factor doubles and they halve.
        // Programs the program starts get the environment it was started with.
        double global = globalScaleFactor();
        const auto atGlobal = [global](double factor) { return qFuzzyCompare(factor, global); };
        if (std::all_of(factors.cbegin(), factors.cend(), atGlobal))
            global *= 2;
        QByteArrayList screenFactors;
        for (const double factor : factors)
            screenFactors.append(QByteArray::number(factor / global, 'g', 12));
        application.reset();
        const ScopedEnvironmentVariable globalFactor(scaleFactorVariable, QByteArray::number(global, 'g', 12));
        const ScopedEnvironmentVariable screenFactorsSet(screenFactorsVariable, screenFactors.join(';'));
        application = std::make_unique<QApplication>(argc, argv);
    }
    setWindowScale(windowScale);
    followScreens(*application);
    return application;
}

void keepOnScreen(QWidget &window)
{
    keepOnScreen(window, frameFromWindowSystem);
}

void keepOnScreen(QWidget &window, WindowFrame frame)
{
    new ScreenKeeper(window, std::move(frame));
}

} // namespace quennel
