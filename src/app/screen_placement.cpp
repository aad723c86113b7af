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

} // namespace quennel
