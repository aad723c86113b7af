#pragma once

#include <QIcon>

#include <array>

namespace quennel {

// The quadrant image list: 1 strength, 2 weakness, 3 opportunity, 4 threat.
// The pictures' mask colour RGB(192,192,192) is shown transparent. Each picture is loaded on first use and
// kept by the image list, which belongs to the lists that show it, so that no picture outlives the
// application.
class QuadrantIcons {
public:
    // A null icon for a number outside 1 to 4.
    QIcon icon(int number) const;

private:
    mutable std::array<QIcon, 4> m_icons;
};

} // namespace quennel
