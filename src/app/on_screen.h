#pragma once

#include <QApplication>
#include <QMargins>

#include <functional>
#include <memory>

class QWidget;

namespace quennel {

// Creates the application object. Qt scales windows by the desktop's scale settings (its text scale
// by whole factors only, the factors of QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS as they are): the
// fraction of the text scale that remains (a desktop at 120 or 144 DPI) reaches the program as the
// screen's logical DPI, which the large-font fit serves. Each screen has a scale of its own: where the
// main window at its scale would not fit that screen's available area, that screen gets the largest
// scale at which it fits. Qt scales by 1 or more only: a screen smaller than the design has the
// windows drawn smaller than designed (setWindowScale), down to smallestWindowScale, and Qt scales
// the other screens by the rest of their scale. Windows keep their size when they move to a screen
// of another scale (followScreens). The environment stays as the program was started with.
std::unique_ptr<QApplication> createApplication(int &argc, char **argv);

// The frame the window system has put around a window so far: none until it frames the window.
using WindowFrame = std::function<QMargins(const QWidget &window)>;

// When first shown, a top-level window takes at least the size its layout asks for (a dialog of Qt's
// own made for 96-DPI text, which would otherwise cut its content at a larger text size), is centred
// within the available area of its screen, frame included, and is cut down to that area if it is
// larger. The window manager adds the frame after the window is shown, so the window is placed again
// whenever its frame turns out other than the one it was placed for. Where the user moves it stays.
void keepOnScreen(QWidget &window);
// The same, with the window's frame read by frame rather than from the window system.
void keepOnScreen(QWidget &window, WindowFrame frame);

} // namespace quennel
