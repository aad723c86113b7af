#pragma once

#include <functional>

class QWidget;

namespace quennel {

// Hands each character key pressed in control to handler as its character code (13 for Enter)
// before the control itself gets the key. A handler that sets the code to 0 discards the key.
// Keys that type no character (arrows, function keys) are not handed on.
void onKeyPress(QWidget *control, std::function<void(int &keyAscii)> handler);

} // namespace quennel
