/*
 * Helpers shared by the statement entry boxes: reading a non-empty, space-trimmed statement and,
 * once it is added, revealing it and readying the box for the next one.
 */
#include "lists/statement_entry.h"

#include "app/main_window.h"
#include "app/mod_main.h"
#include "lists/statement_list_view.h"
#include "lists/statement_text.h"
#include "platform/platform.h"

#include <QLineEdit>

namespace quennel {

std::optional<QString> enteredStatement(QLineEdit *box, const char *emptyMessage)
{
    const QString text = trimSpaces(box->text()).toString();
    if (!text.isEmpty())
        return text;
    msgBox(QLatin1String(emptyMessage), MsgStyle::Critical, modMain::appTitle);
    box->setFocus();
    return std::nullopt;
}

void statementAdded(frmMain &f, const StatementList &list, QLineEdit *box)
{
    // Model rows are 0-based, so count() - 1 is the row just added.
    f.listView(list.name())->showWhenLaidOut(list.index(list.count() - 1, 0));
    box->clear();
    box->setFocus();
}

} // namespace quennel
