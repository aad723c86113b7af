#pragma once

#include <QString>

namespace quennel {

// The text last selected anywhere on the desktop, which a middle click pastes (the X primary selection).
class PrimarySelection {
public:
    virtual ~PrimarySelection() = default;
    // False where the desktop keeps no such selection.
    virtual bool isSupported() const = 0;
    virtual QString text() const = 0;
};

// The desktop's own, through the application's clipboard.
PrimarySelection &desktopSelection();

} // namespace quennel
