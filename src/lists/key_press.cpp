/*
 * Each onKeyPress call installs a filter parented to the control, so it is destroyed with the
 * control. The filter turns each KeyPress into a character code and calls the handler. It consumes
 * the event only when the handler zeroes the code; otherwise the control gets the key as usual.
 */
#include "lists/key_press.h"

#include <QKeyEvent>
#include <QWidget>

namespace quennel {
namespace {

class KeyPressFilter final : public QObject {
public:
    KeyPressFilter(QWidget *control, std::function<void(int &)> handler)
        : QObject(control), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            int keyAscii = 0;
            // Return and keypad Enter both become 13; any other key gives the first UTF-16 unit of
            // its typed text.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                keyAscii = 13;
            else if (!key->text().isEmpty())
                keyAscii = key->text().at(0).unicode();
            if (keyAscii != 0) {
                m_handler(keyAscii);
                // The handler discards the key by setting it to 0.
                if (keyAscii == 0)
                    return true;
            }
        }
        // Passing the event on lets the control receive the key.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int &)> m_handler;
};

} // namespace

void onKeyPress(QWidget *control, std::function<void(int &keyAscii)> handler)
{
    control->installEventFilter(new KeyPressFilter(control, std::move(handler)));
}

} // namespace quennel
