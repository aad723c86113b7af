#pragma once

#include <QIcon>

namespace quennel {

// The quadrant image list: 1 strength, 2 weakness, 3 opportunity, 4 threat.
// The pictures' mask colour RGB(192,192,192) is shown transparent.
QIcon quadrantIcon(int number);

} // namespace quennel
