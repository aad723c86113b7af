#pragma once

#include <QString>

namespace quennel {

// Facts about the machine the program runs on.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual QString programFolder() const = 0;
    // Empty when the platform cannot tell.
    virtual QString documentsFolder() const = 0;
    virtual double twipsPerPixel() const = 0;
    // Ends the program at once: no window's close handling runs.
    virtual void endProgram() = 0;
};

} // namespace quennel
