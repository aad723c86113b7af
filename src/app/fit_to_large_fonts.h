#pragma once

#include "app/large_font_fit.h"

class QSize;
class QWidget;

namespace quennel {

// The large-font fit of one window, run first in its load: on a display of fewer than 15 twips per
// pixel it shrinks the window and the controls that keep their rectangle in twips by the window's
// rules, reduces their fonts and gives them their fitted pixel geometry. picture is the size in pixels
// of the window's background picture. On a display of more than 15 twips per pixel, where the
// window comes out smaller than designed, it draws the window's pictures and text at that scale.
void fitToLargeFonts(QWidget &window, const FitRules &rules, const QSize &picture);

} // namespace quennel
