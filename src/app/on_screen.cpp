#include "app/on_screen.h"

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

} // namespace

void useWholeScaleFactors()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

void keepOnScreen(QWidget &window)
{
    new ScreenKeeper(window);
}

} // namespace quennel
