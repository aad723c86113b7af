#pragma once

#include <QString>

#include <optional>

class QLineEdit;

namespace quennel {

// The statement typed in an entry box, trimmed of spaces; nothing when it is empty, after telling the user
// (emptyMessage) and putting the focus back in the box.
std::optional<QString> enteredStatement(QLineEdit *box, const char *emptyMessage);

} // namespace quennel
