#pragma once

#include "lists/edit_history.h"
#include "lists/statement_keys.h"

#include <QString>

class QLineEdit;

namespace quennel {

class frmMain;

// Text typed in a page's entry box and not yet added, offered for adding before the page or its stage is
// left.
class PendingAnswer {
public:
    // Asks "Do you want to add the answer?" when the box holds any text: Yes runs the page's add, No empties
    // the box. changed is the stage's flag, which the add sets.
    static PendingAnswer offer(frmMain &f, QLineEdit *box, void (*add)(frmMain &), bool frmMain::*changed);
    // The same, before an action discards the stage: only for a statement, as Add refuses blanks.
    static PendingAnswer offerStatement(frmMain &f, QLineEdit *box, void (*add)(frmMain &), bool frmMain::*changed);

    // For an action that stopped after the offer: the typed text is back in its box, and a statement the add
    // made is taken out again, with the history, the key counters and the changed flag as they were.
    void takeBack(frmMain &f) const;
    // The offer added the statement to the stage.
    bool added() const { return m_added; }

private:
    QLineEdit *m_box = nullptr; // none: nothing was offered
    QString m_typed;
    bool m_added = false;
    bool frmMain::*m_changed = nullptr;
    bool m_changedBefore = false;
    EditHistory m_history;
    KeyCounters m_keys;
};

} // namespace quennel
