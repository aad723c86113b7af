/*
 * Builds each quadrant icon from its resource picture on first request, makes the grey mask colour
 * transparent, and caches the icon in m_icons for later calls.
 */
#include "lists/quadrant_icons.h"

#include <QBitmap>
#include <QPixmap>

namespace quennel {

QIcon QuadrantIcons::icon(int number) const
{
    static constexpr std::array<const char *, 4> files = {":/icon_strength.png", ":/icon_weakness.png",
                                                          ":/icon_opportunity.png", ":/icon_threat.png"};
    if (number < 1 || number > 4)
        return {};
    QIcon &icon = m_icons[static_cast<size_t>(number - 1)];
    // A picture that fails to load leaves the slot null, so the next call tries again.
    if (icon.isNull()) {
        QPixmap picture(QString::fromLatin1(files[static_cast<size_t>(number - 1)]));
        if (!picture.isNull())
            picture.setMask(picture.createMaskFromColor(QColor(192, 192, 192)));
        icon = QIcon(picture);
    }
    return icon;
}

} // namespace quennel
