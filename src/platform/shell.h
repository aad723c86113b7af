#pragma once

#include <QString>

namespace quennel {

// Hands an address (web page, mailto:, local file) to the desktop; the outcome is never examined.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void open(const QString &address) = 0;
};

} // namespace quennel
