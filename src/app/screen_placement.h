#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

namespace quennel {

// Where a window's client area goes so that the window, frame included, lies centred within the
// available area of its screen. A window too large for that area is cut down to it, its top left
// (the title bar) kept on the screen.
QRect clientGeometryOnScreen(const QSize &client, const QMargins &frame, const QRect &available);

// Where a window's frame goes to lie within the available area of its screen, moved as little as
// it can be; a frame larger than the area keeps its top left (the title bar) on it.
QRect frameWithin(const QRect &frame, const QRect &available);

// Where a window goes as its frame becomes known. A window manager frames a window some time after
// it is shown, before or after its first paint, at times in more than one step; so the window is
// placed again for each frame that differs from the one it was last placed for, until the user moves
// it, which is seen when the window system reports it away from its place after it has reported it
// there. A user moves a window by its frame: a window without one is followed for as long as it shows.
class FramePlacement {
public:
    // client: the size the window asks for.
    explicit FramePlacement(const QSize &client);

    // The client geometry for the frame the window has now, or nothing when the window stays.
    std::optional<QRect> placeFor(const QMargins &frame, const QRect &available);
    // The window system reports the window's client area at topLeft.
    void reportedAt(const QPoint &topLeft);
    // False once the user has moved the window.
    bool following() const { return m_following; }

private:
    QSize m_client;
    std::optional<QMargins> m_frame;
    QRect m_placed;
    bool m_arrived = false;
    bool m_following = true;
};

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
