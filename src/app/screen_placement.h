#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace quennel {

// Where a window's client area goes so that the window, frame included, lies centred within the
// available area of its screen. A window too large for that area is cut down to it, its top left
// (the title bar) kept on the screen.
QRect clientGeometryOnScreen(const QSize &client, const QMargins &frame, const QRect &available);

// The smallest scale a window is shown at: its smallest text, 8.25 points, is then drawn 8 pixels
// high and its 9-point text 9 pixels high.
inline constexpr double smallestWindowScale = 0.75;

// The scale to show a window at, given the scale the desktop asks for: the asked one where the
// window, frame included, fits the available area at it, otherwise the largest at which it fits,
// though never below smallestWindowScale (a window that does not fit even then is cut to the area
// when it is shown). The client area is given at scale 1; the frame and the available area in
// physical pixels.
double scaleThatFits(double asked, const QSize &client, const QMargins &frame, const QSize &available);

} // namespace quennel
