#pragma once

#include <QString>

namespace quennel {

// True when the file exists and can be written but its folder takes no new file: the file can then only be
// written in place, not replaced by a new copy.
bool writableOnlyInPlace(const QString &path);

// Why a file could not be opened for writing, as the user can act on it. Where the file system is read-only
// or the folder is not writable, that is said instead of what the system reported for the file.
QString writeRefusalReason(const QString &path, const QString &reported);

} // namespace quennel
