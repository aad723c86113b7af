#pragma once

class QLineEdit;
class QString;

namespace quennel {

// Text boxes take at most this many characters from the user.
inline constexpr int typingLimit = 255;

// Puts a text that the program holds (a name or a statement read from a file) into a one-line box whole,
// however long: the limit is for what the user brings in. While the box holds it, the user can shorten and
// edit it but not make it longer; a text within the limit brings the box back to the limit.
void putWholeText(QLineEdit *box, const QString &text);

} // namespace quennel
