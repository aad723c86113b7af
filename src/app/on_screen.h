#pragma once

class QWidget;

namespace quennel {

// Qt scales windows by the desktop's text scale. With whole factors only, the fraction that remains
// (a desktop at 120 or 144 DPI) reaches the program as the screen's logical DPI, which the
// large-font fit serves. Call before the application object exists.
void useWholeScaleFactors();

// When first shown, a top-level window is centred within the available area of its screen, frame
// included, and cut down to that area if it is larger. Where the user moves it afterwards stays.
void keepOnScreen(QWidget &window);

} // namespace quennel
