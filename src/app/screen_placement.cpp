#include "app/screen_placement.h"

#include <algorithm>

namespace quennel {

QRect clientGeometryOnScreen(const QSize &client, const QMargins &frame, const QRect &available)
{
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = client.boundedTo(room).expandedTo(QSize(0, 0));
    QRect outer(QPoint(0, 0), size.grownBy(frame));
    outer.moveCenter(available.center());
    outer.moveTopLeft(QPoint(std::max(outer.left(), available.left()), std::max(outer.top(), available.top())));
    return outer.marginsRemoved(frame);
}

double scaleThatFits(double asked, const QSize &client, const QMargins &frame, const QSize &available)
{
    const QSize room = available.shrunkBy(frame);
    const double largest = std::min(double(room.width()) / client.width(), double(room.height()) / client.height());
    return std::min(asked, std::max(smallestWindowScale, largest));
}

} // namespace quennel
