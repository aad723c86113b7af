#pragma once

#include <QStringView>

class QLineEdit;

namespace quennel {

// What the user puts into a one-line box, by typing, pasting or dropping, arrives on one line: each line
// break becomes one space (singleLine), and the characters in refused are taken out, so that a paste brings
// in nothing that typing could not. Text that the program puts into the box (a name read from a file) is
// shown as it is until the user edits it; from then on the whole text keeps to these rules. A paste or a
// drop goes in as one step of the box's own undo history.
void keepOnOneLine(QLineEdit *box, QStringView refused = {});

// A box for a file's path keeps to the same rules, except that line breaks at the ends of its text are taken
// out: a path copied from a terminal or a file list often brings its line end along, which is no part of it.
void keepPathOnOneLine(QLineEdit *box);

} // namespace quennel
