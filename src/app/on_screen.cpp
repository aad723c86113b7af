#include "app/on_screen.h"

#include "app/main_window_design.h"
#include "app/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quennel {
namespace {

// Places its window when the window is first shown, and once more at its first paint if the frame,
// which the window system adds only after the window is shown, then reaches beyond the screen.
class ScreenKeeper final : public QObject {
public:
    explicit ScreenKeeper(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window) {
            if (event->type() == QEvent::Show && !m_shown) {
                m_shown = true;
                place();
            } else if (event->type() == QEvent::Paint && m_shown) {
                m_window.removeEventFilter(this);
                if (const QScreen *screen = m_window.screen();
                    screen && !screen->availableGeometry().contains(m_window.frameGeometry()))
                    place();
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        const QScreen *screen = m_window.screen();
        if (!screen)
            return;
        const QRect frame = m_window.frameGeometry();
        const QRect client = m_window.geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
        const QRect placed = clientGeometryOnScreen(m_window.size(), margins, screen->availableGeometry());
        if (placed.size() != m_window.size())
            m_window.setFixedSize(placed.size());
        // A window's position is that of its frame.
        m_window.move(placed.topLeft() - QPoint(margins.left(), margins.top()));
    }

    QWidget &m_window;
    bool m_shown = false;
};

// Room for the frame the window system adds around a window, in pixels.
constexpr QMargins frameRoom(8, 32, 8, 8);

// Whether the main window as designed, at Qt's scale factor, fits the primary screen's available area.
bool mainWindowFitsTheScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize design(mainDesign::clientWidthTwips / 15, mainDesign::clientHeightTwips / 15);
    const QSize room = screen->availableGeometry().size().shrunkBy(frameRoom);
    return design.width() <= room.width() && design.height() <= room.height();
}

} // namespace

std::unique_ptr<QApplication> createApplication(int &argc, char **argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    auto application = std::make_unique<QApplication>(argc, argv);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && screen->devicePixelRatio() > 1 && !mainWindowFitsTheScreen()) {
        // The scale factor is fixed when the application object is created.
        application.reset();
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        application = std::make_unique<QApplication>(argc, argv);
    }
    return application;
}

void keepOnScreen(QWidget &window)
{
    new ScreenKeeper(window);
}

} // namespace quennel
