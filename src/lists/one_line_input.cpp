#include "lists/one_line_input.h"

#include "lists/statement_text.h"
#include "platform/platform.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>

namespace quennel {
namespace {

// The text without the line breaks at its ends.
QStringView trimLineBreaks(QStringView text)
{
    while (!text.isEmpty() && isLineBreak(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isLineBreak(text.back()))
        text.chop(1);
    return text;
}

enum class LineEnds { BecomeSpaces, TakenOut };

// What a box keeps of the text the user brings in.
struct OneLineRule {
    QString refused;
    LineEnds ends;

    // The text on one line without the refused characters; line breaks at its ends are not trimmed.
    QString cleaned(QStringView text) const
    {
        QString line = singleLine(text);
        line.removeIf([this](QChar c) { return refused.contains(c); });
        return line;
    }

    // The text as the box takes it in.
    QString applied(QStringView text) const
    {
        return cleaned(ends == LineEnds::TakenOut ? trimLineBreaks(text) : text);
    }
};

class OneLineValidator final : public QValidator {
public:
    OneLineValidator(QLineEdit *box, const OneLineRule &rule)
        : QValidator(box), m_box(box), m_rule(rule)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        // The box is modified only by the user: text set by the program (a name read from a file, a
        // statement offered for editing) is shown as it is.
        if (m_box->isModified()) {
            QStringView text = input;
            qsizetype cursor = pos;
            if (m_rule.ends == LineEnds::TakenOut) {
                const QStringView kept = trimLineBreaks(text);
                cursor = std::clamp<qsizetype>(cursor - (kept.data() - text.data()), 0, kept.size());
                text = kept;
            }
            pos = static_cast<int>(m_rule.cleaned(text.first(cursor)).size());
            input = m_rule.cleaned(text);
        }
        return Acceptable;
    }

private:
    QLineEdit *m_box;
    OneLineRule m_rule;
};

// The box ends an undo step whenever its cursor moves: moving it away and back ends the step typed so far.
void endUndoStep(QLineEdit *box)
{
    // Over a selection the box ends the step itself; in an empty box no typed step is open.
    if (box->hasSelectedText() || box->text().isEmpty())
        return;
    const int at = box->cursorPosition();
    box->setCursorPosition(at > 0 ? at - 1 : at + 1);
    box->setCursorPosition(at);
}

// Pasted and dropped text goes into the box already on one line. Left to the validator, it would replace
// the box's whole text, and that clears the box's undo history; and the box's length limit would cut the
// text before its line breaks are joined, leaving it short of the limit.
class OneLineEntry final : public QObject {
public:
    OneLineEntry(QLineEdit *box, const OneLineRule &rule)
        : QObject(box), m_box(box), m_rule(rule)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_box->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return pastedByKey(static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonRelease:
            return pastedByMiddleClick(static_cast<QMouseEvent *>(event));
        case QEvent::ContextMenu:
            showContextMenu(static_cast<QContextMenuEvent *>(event));
            return true;
        case QEvent::Drop:
            return dropped(static_cast<QDropEvent *>(event));
        default:
            return false;
        }
    }

private:
    bool pastedByKey(QKeyEvent *key)
    {
        if (!key->matches(QKeySequence::Paste))
            return false;
        // As the box itself: on X11, Ctrl+Shift+Insert pastes the selection.
        const PrimarySelection &selection = *platform().selection;
        const bool fromSelection = key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier,
                                                                               Qt::Key_Insert)
                                   && selection.isSupported();
        paste(fromSelection ? selection.text() : QGuiApplication::clipboard()->text());
        return true;
    }

    // As the box itself where the desktop keeps a selection: the middle button's release pastes it where
    // the press put the cursor.
    bool pastedByMiddleClick(const QMouseEvent *release)
    {
        const PrimarySelection &selection = *platform().selection;
        if (release->button() != Qt::MiddleButton || !selection.isSupported())
            return false;
        m_box->deselect();
        paste(selection.text());
        return true;
    }

    // The box's own menu, its Paste going through the same path as the keys.
    void showContextMenu(QContextMenuEvent *event)
    {
        QMenu *menu = m_box->createStandardContextMenu();
        for (QAction *action : menu->actions())
            if (QObject::disconnect(action, SIGNAL(triggered()), m_box, SLOT(paste())))
                connect(action, &QAction::triggered, this, [this] { paste(QGuiApplication::clipboard()->text()); });
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

    // Paste at the cursor, over the selection, as one step of the box's undo history.
    void paste(const QString &pasted)
    {
        const QString text = m_rule.applied(pasted);
        if (text.isEmpty() && !m_box->hasSelectedText())
            return;
        endUndoStep(m_box);
        m_box->insert(text);
        endUndoStep(m_box);
    }

    // The box drops the text itself, once it is on one line.
    bool dropped(QDropEvent *drop)
    {
        const QString text = drop->mimeData()->text();
        const QString kept = m_rule.applied(text);
        if (kept == text)
            return false;
        QMimeData keptData;
        keptData.setText(kept);
        QDropEvent keptDrop(drop->position(), drop->possibleActions(), &keptData, drop->buttons(),
                            drop->modifiers(), drop->type());
        keptDrop.setDropAction(drop->dropAction());
        QCoreApplication::sendEvent(m_box, &keptDrop);
        drop->setDropAction(keptDrop.dropAction());
        drop->setAccepted(keptDrop.isAccepted());
        return true;
    }

    QLineEdit *m_box;
    OneLineRule m_rule;
};

void keepToRule(QLineEdit *box, const OneLineRule &rule)
{
    box->setValidator(new OneLineValidator(box, rule));
    new OneLineEntry(box, rule);
}

} // namespace

void keepOnOneLine(QLineEdit *box, QStringView refused)
{
    keepToRule(box, {refused.toString(), LineEnds::BecomeSpaces});
}

void keepPathOnOneLine(QLineEdit *box)
{
    keepToRule(box, {{}, LineEnds::TakenOut});
}

} // namespace quennel
