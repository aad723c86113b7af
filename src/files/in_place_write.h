#pragma once

#include "files/text_file.h"

namespace quennel {

// Writes the bytes over the file's own, for a folder that takes no new file. The new size is reserved
// before any old byte is overwritten, so that a full disk or a size limit fails with the file unchanged;
// a write that fails after that puts the old bytes back. The result says when even that failed.
WriteResult writeInPlace(const QString &path, const QByteArray &bytes);

} // namespace quennel
