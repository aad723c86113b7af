#pragma once

#include <QString>

namespace quennel {

// The text with a zero-width space in every stretch longer than a long word that has no place to wrap of its
// own (a long file name), so that a message box wraps it inside its edges instead of running past them.
// Nothing else changes: without the added spaces it is the text given. For showing only.
QString withWrapPoints(const QString &text);

} // namespace quennel
