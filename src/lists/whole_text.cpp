#include "lists/whole_text.h"

#include <QLineEdit>

#include <algorithm>

namespace quennel {

void putWholeText(QLineEdit *box, const QString &text)
{
    // The box cuts what it is given to its length limit. The limit is set before the text, never while the
    // user edits it: setting it puts the text in again, which empties the box's undo history.
    box->setMaxLength(std::max<int>(typingLimit, static_cast<int>(text.size())));
    box->setText(text);
}

} // namespace quennel
