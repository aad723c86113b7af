#include "app/screen_following.h"

#include "app/screen_placement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quennel {
namespace {

// Marks a native window whose screen changes are already followed.
constexpr char followedProperty[] = "quennelFollowsScreen";

// Gives a window its own size at its screen's scale and brings it within that screen.
void refit(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    const QScreen *screen = handle ? handle->screen() : nullptr;
    if (!screen || !window.isVisible() || window.isMinimized())
        return;
    // A window of a fixed size keeps it; another keeps the size the window system left it.
    const bool fixed = window.minimumSize() == window.maximumSize();
    const QSize size = fixed ? window.minimumSize() : handle->size();
    const QMargins frame = handle->frameMargins();
    const QRect placed = frameWithin(QRect(handle->position(), size).marginsAdded(frame), screen->availableGeometry())
                             .marginsRemoved(frame);
    // The native window's geometry at the new scale: the widget's own may not have followed it yet.
    if (placed != handle->geometry())
        handle->setGeometry(placed);
}

// Refits a window once the window system has finished telling it of its new screen.
void refitLater(QWidget &window)
{
    QTimer::singleShot(0, &window, [window = QPointer<QWidget>(&window)] {
        if (window)
            refit(*window);
    });
}

class ScreenFollowing final : public QObject {
public:
    explicit ScreenFollowing(QApplication &application)
        : QObject(&application)
    {
        application.installEventFilter(this);
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (QScreen *screen : screens)
            watch(screen);
        connect(&application, &QGuiApplication::screenAdded, this, &ScreenFollowing::watch);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *window = qobject_cast<QWidget *>(watched); window && window->isWindow())
                follow(*window);
        return QObject::eventFilter(watched, event);
    }

private:
    static void follow(QWidget &window)
    {
        QWindow *handle = window.windowHandle();
        if (!handle || handle->property(followedProperty).isValid())
            return;
        handle->setProperty(followedProperty, true);
        connect(handle, &QWindow::screenChanged, &window, [&window] { refitLater(window); });
    }

    // A screen's scale shows as a new logical DPI or, where only its factor changes, as a new
    // geometry in device-independent pixels.
    void watch(QScreen *screen)
    {
        const auto refitWindowsOnScreen = [screen] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows)
                if (window->screen() == screen)
                    refitLater(*window);
        };
        connect(screen, &QScreen::geometryChanged, this, refitWindowsOnScreen);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, refitWindowsOnScreen);
    }
};

} // namespace

void followScreens(QApplication &application)
{
    new ScreenFollowing(application);
}

} // namespace quennel
