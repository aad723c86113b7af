#pragma once

#include "files/text_file.h"

namespace quennel {

// Tells the user that a file they asked for could not be saved: which file, and why, as the system put it.
void showWriteFailure(const QString &path, const WriteResult &result);

// A reason as the system gave it, closed with a full stop, to stand as a sentence of a message.
QString asSentence(const QString &reason);

} // namespace quennel
