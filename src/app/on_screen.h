#pragma once

#include <QApplication>

#include <memory>

class QWidget;

namespace quennel {

// Creates the application object. Qt scales windows by the desktop's text scale, here by whole
// factors only: the fraction that remains (a desktop at 120 or 144 DPI) reaches the program as the
// screen's logical DPI, which the large-font fit serves. Where a whole factor would make the main
// window larger than the screen's available area (192 DPI on a 1920 x 1080 screen), Qt scales
// nothing and the fit serves the whole text scale.
std::unique_ptr<QApplication> createApplication(int &argc, char **argv);

// When first shown, a top-level window is centred within the available area of its screen, frame
// included, and cut down to that area if it is larger. Where the user moves it afterwards stays.
void keepOnScreen(QWidget &window);

} // namespace quennel
