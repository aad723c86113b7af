#pragma once

class QApplication;

namespace quennel {

// Every window of the application keeps its picture when it moves to a screen of another scale or
// its screen's scale changes. The window system keeps a window's size in physical pixels, so at the
// new scale a window laid out at a fixed size would be cut (a larger scale) or drawn small in its
// top-left corner (a smaller one): such a window gets its own size back at the new scale, and every
// window is brought within the available area of its new screen.
void followScreens(QApplication &application);

} // namespace quennel
