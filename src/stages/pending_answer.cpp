#include "stages/pending_answer.h"

#include "app/main_window.h"
#include "lists/statement_text.h"
#include "platform/platform.h"

#include <QLineEdit>

namespace quennel {

PendingAnswer PendingAnswer::offer(frmMain &f, QLineEdit *box, void (*add)(frmMain &), bool frmMain::*changed)
{
    PendingAnswer pending;
    if (box->text().isEmpty())
        return pending;
    pending.m_box = box;
    pending.m_typed = box->text();
    pending.m_changed = changed;
    pending.m_changedBefore = f.*changed;
    pending.m_history = f.history;
    pending.m_keys = f.keys;
    // No title: the box shows the program's own name.
    if (msgBox(QStringLiteral("Do you want to add the answer?"), MsgStyle::YesNo | MsgStyle::Question)
        == MsgResult::Yes) {
        add(f);
        // Add empties the box only when it took the text.
        pending.m_added = box->text().isEmpty();
    } else {
        box->clear();
    }
    return pending;
}

PendingAnswer PendingAnswer::offerStatement(frmMain &f, QLineEdit *box, void (*add)(frmMain &),
                                            bool frmMain::*changed)
{
    if (trimSpaces(box->text()).isEmpty())
        return {};
    return offer(f, box, add, changed);
}

void PendingAnswer::takeBack(frmMain &f) const
{
    if (!m_box)
        return;
    if (m_added) {
        // The add recorded its own reverse as the newest undo record.
        f.history.undoRedo(true, f.lists);
        f.history = m_history;
        f.keys = m_keys;
        f.*m_changed = m_changedBefore;
    }
    m_box->setText(m_typed);
}

} // namespace quennel
