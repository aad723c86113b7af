/*
 * Works out where a window goes within its screen's available area. clientGeometryOnScreen centres
 * a framed window and cuts it to that area, and frameWithin shifts a frame inside it as little as
 * it can. FramePlacement calls clientGeometryOnScreen again for each newly measured frame until
 * reportedAt sees the user move the window. scaleThatFits chooses a display scale at which the
 * framed window fits.
 */
#include "app/screen_placement.h"

#include <algorithm>

namespace quennel {

QRect clientGeometryOnScreen(const QSize &client, const QMargins &frame, const QRect &available)
{
    const QSize room = available.size().shrunkBy(frame);
    // Bounded to the room left beside the frame, never negative: with room 1904x1001, a 2000x1200
    // client becomes 1904x1001.
    const QSize size = client.boundedTo(room).expandedTo(QSize(0, 0));
    QRect outer(QPoint(0, 0), size.grownBy(frame));
    outer.moveCenter(available.center());
    // After centring, the top left is pushed back onto the area so the title bar stays reachable.
    outer.moveTopLeft(QPoint(std::max(outer.left(), available.left()), std::max(outer.top(), available.top())));
    return outer.marginsRemoved(frame);
}

QRect frameWithin(const QRect &frame, const QRect &available)
{
    QRect within = frame;
    // Right and bottom go first and left and top last, so a frame larger than the area ends with
    // its top left on it.
    within.moveRight(std::min(within.right(), available.right()));
    within.moveBottom(std::min(within.bottom(), available.bottom()));
    within.moveLeft(std::max(within.left(), available.left()));
    within.moveTop(std::max(within.top(), available.top()));
    return within;
}

FramePlacement::FramePlacement(const QSize &client)
    : m_client(client)
{
}

std::optional<QRect> FramePlacement::placeFor(const QMargins &frame, const QRect &available)
{
    // A window system that has not measured the frame yet may report it against a size of its own.
    const bool measured = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    // Nothing to do once the user has moved the window, for an unmeasured frame, or for the frame
    // already placed for.
    if (!m_following || !measured || m_frame == frame)
        return std::nullopt;
    m_frame = frame;
    m_placed = clientGeometryOnScreen(m_client, frame, available);
    m_arrived = false;
    return m_placed;
}

void FramePlacement::reportedAt(const QPoint &topLeft)
{
    if (!m_frame || m_frame->isNull())
        return;
    // Scaled coordinates may round a pixel either way.
    constexpr int rounding = 2;
    // Placed at (100,50), a report at (101,51) is 2 away and counts as arrival; a later report at
    // (140,50) means the user moved it.
    if ((topLeft - m_placed.topLeft()).manhattanLength() <= rounding)
        m_arrived = true;
    else if (m_arrived)
        m_following = false;
}

double scaleThatFits(double asked, const QSize &client, const QMargins &frame, const QSize &available)
{
    const QSize room = available.shrunkBy(frame);
    const double largest = std::min(double(room.width()) / client.width(), double(room.height()) / client.height());
    // Room 1280x720 and client 1600x900 give 0.8, so 1.0 asked becomes 0.8; a fit of 0.6 is raised
    // to 0.75.
    return std::min(asked, std::max(smallestWindowScale, largest));
}

} // namespace quennel
