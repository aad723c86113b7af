#pragma once

#include <QString>

#include <optional>

namespace quennel {

// The file that a write to the path reaches. A symbolic link is followed, through a chain of links, to the
// file it names, which may not exist yet; any other path is the file itself. None when the links run in a loop.
std::optional<QString> writeTarget(const QString &path);

// True when the file exists and can be written but its folder takes no new file: the file can then only be
// written in place, not replaced by a new copy.
bool writableOnlyInPlace(const QString &path);

// Why a file could not be opened for writing, as the user can act on it. Where the file system is read-only
// or the folder is not writable, that is said instead of what the system reported for the file.
QString writeRefusalReason(const QString &path, const QString &reported);

} // namespace quennel
