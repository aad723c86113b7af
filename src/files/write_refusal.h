#pragma once

#include <QString>

namespace quennel {

// Why a file could not be opened for writing, as the user can act on it. Where the file system is read-only
// or the folder is not writable, that is said instead of what the system reported for the file.
QString writeRefusalReason(const QString &path, const QString &reported);

} // namespace quennel
