#pragma once

class QWidget;

namespace quennel {

// Qt scales windows by the desktop's text scale. With whole factors only, the fraction that remains
// (a desktop at 120 or 144 DPI) reaches the program as the screen's logical DPI, which the
// large-font fit serves. Call before the application object exists.
void useWholeScaleFactors();

// From its first showing on, a top-level window lies centred within the available area of its
// screen, frame included; a window larger than that area is cut down to it.
void keepOnScreen(QWidget &window);

} // namespace quennel
