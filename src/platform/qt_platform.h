#pragma once

#include "platform/platform.h"

#include <memory>

namespace quennel {

// The real services of a desktop session, installed by the executable.
class QtPlatform {
public:
    QtPlatform();
    ~QtPlatform();
    QtPlatform(const QtPlatform &) = delete;
    QtPlatform &operator=(const QtPlatform &) = delete;

private:
    struct Services;
    std::unique_ptr<Services> m_services;
    Platform m_previous;
};

// The display's twips per pixel: 1440 over the primary screen's logical DPI or, where the windows
// are drawn smaller than designed, over the DPI of a display that shows them at that scale.
double screenTwipsPerPixel();

// Draws the windows smaller than designed, by a scale below 1, on a screen too small for them: they
// are laid out as for a display of 96 DPI times the scale (more than 15 twips per pixel).
void setWindowScale(double scale);

// Turns "description|pattern|description|pattern" into the dialog's own filter list.
QString toQtFilter(const QString &filter);

} // namespace quennel
