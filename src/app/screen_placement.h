#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace quennel {

// Where a window's client area goes so that the window, frame included, lies centred within the
// available area of its screen. A window too large for that area is cut down to it, its top left
// (the title bar) kept on the screen.
QRect clientGeometryOnScreen(const QSize &client, const QMargins &frame, const QRect &available);

} // namespace quennel
