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

// The display's twips per pixel: 1440 over the primary screen's logical DPI.
double screenTwipsPerPixel();

// Turns "description|pattern|description|pattern" into the dialog's own filter list.
QString toQtFilter(const QString &filter);

} // namespace quennel
