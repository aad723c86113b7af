#pragma once

#include <QString>

#include <optional>

class QLineEdit;

namespace quennel {

class frmMain;
class StatementList;

// The statement typed in an entry box, trimmed of spaces; nothing when it is empty, after telling the user
// (emptyMessage) and putting the focus back in the box.
std::optional<QString> enteredStatement(QLineEdit *box, const char *emptyMessage);

// After the entered statement became the last row of list: the list shows that row, which a full list would
// keep out of sight, and the box is emptied and focused for the next statement.
void statementAdded(frmMain &f, const StatementList &list, QLineEdit *box);

} // namespace quennel
