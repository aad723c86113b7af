/*
 * Gives a widget a click action: a filter watches its mouse releases and runs the action for a
 * left-button release inside the widget's rectangle, so a press dragged off before release does
 * nothing.
 */
#include "app/label_click.h"

#include <QMouseEvent>
#include <QWidget>

namespace quennel {
namespace {

class ClickFilter final : public QObject {
public:
    ClickFilter(QWidget *control, std::function<void()> action)
        : QObject(control)
        , m_control(control)
        , m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The release reaches the control that took the press, wherever the pointer went since.
        if (watched == m_control && event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && m_control->rect().contains(mouse->position().toPoint()))
                m_action();
        }
        // The event still goes on to the control.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_control;
    std::function<void()> m_action;
};

} // namespace

void onClick(QWidget *control, std::function<void()> action)
{
    // The control is the filter's parent, so the filter lives and dies with it.
    new ClickFilter(control, std::move(action));
}

} // namespace quennel
