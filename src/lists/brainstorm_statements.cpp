/*
 * Add, Edit and Remove for the four Brainstorm lists, driven by one constant Quadrant table that
 * names each quadrant's entry box, list, icon, key letter and messages. Each change runs inside
 * guarded. When it changes a row, it pushes onto the undo history the record that reverses it,
 * which empties the redo history. Add and Remove also set brainstormChanged.
 */
#include "lists/brainstorm_statements.h"

#include "app/app_error.h"
#include "app/main_window.h"
#include "lists/frm_edit.h"
#include "lists/history_record.h"
#include "lists/statement_entry.h"
#include "lists/statement_text.h"

#include <QLineEdit>

namespace quennel {
namespace {

// One entry per quadrant; each public function below passes the matching constant.
struct Quadrant {
    const char *textBox;
    // Member pointer that selects the quadrant's list inside f.lists.
    StatementList StatementLists::*list;
    QuadrantIcon icon;
    // Key prefix for getNextKey, and the quadrant letter of the action code.
    const char *letter;
    const char *emptyMessage;
    const char *listCode;
};

constexpr Quadrant strengths{"txtStrength", &StatementLists::lvBStrength, StrengthIcon, "S",
                             "Please enter strength.", "BS"};
constexpr Quadrant weaknesses{"txtWeakness", &StatementLists::lvBWeakness, WeaknessIcon, "W",
                              "Please enter weakness.", "BW"};
constexpr Quadrant opportunities{"txtOpportunity", &StatementLists::lvBOpportunity, OpportunityIcon, "O",
                                 "Please enter opportunity.", "BO"};
constexpr Quadrant threats{"txtThreat", &StatementLists::lvBThreat, ThreatIcon, "T", "Please enter threat.", "BT"};

// For example, "DEL" with strengths gives "DEL_B_S".
QString actionCode(const char *verb, const Quadrant &q)
{
    return historyAction(QString::fromLatin1(verb), u'B', QString::fromLatin1(q.letter));
}

void addStatement(frmMain &f, const Quadrant &q)
{
    auto *box = f.control<QLineEdit>(QLatin1String(q.textBox));
    const std::optional<QString> entered = enteredStatement(box, q.emptyMessage);
    if (!entered)
        return;
    const QString &text = *entered;
    guarded([&] {
        f.brainstormChanged = true;
        const QString key = f.keys.getNextKey(QLatin1String(q.letter));
        StatementList &list = f.lists.*q.list;
        // The reverse record deletes at position list.count(), taken after the add: a list of 3
        // rows records DEL at 4, with the new key and text.
        list.add(key, text, q.icon);
        f.history.pushHistory(true, actionCode("DEL", q), list.count(), key, text, true);
        statementAdded(f, list, box);
    });
}

void editStatement(frmMain &f, const Quadrant &q)
{
    StatementList &list = f.lists.*q.list;
    // Position 0 means no row is selected, and then nothing happens.
    const int position = list.selected();
    if (position == 0)
        return;
    guarded([&] {
        const QString old = list.text(position);
        // The dialog may change the row's text; after Cancel or an unchanged OK, no record is
        // pushed.
        showEditDialog(f, old, QLatin1String(q.listCode));
        // The dialog is modal, so the same row is still selected.
        const int edited = list.selected();
        // The record expects the edited text, so that it is never put back over another statement.
        if (list.text(edited) != old)
            f.history.pushHistory(true, actionCode("EDIT", q), edited, QString(), old, true, list.text(edited));
    });
}

void removeStatement(frmMain &f, const Quadrant &q)
{
    StatementList &list = f.lists.*q.list;
    const int position = list.selected();
    if (position == 0)
        return;
    guarded([&] {
        // Recorded before the removal, since the key and text are read from the row. The text is
        // stored trimmed of spaces, and undo adds it back at this position without a key.
        f.history.pushHistory(true, actionCode("ADD", q), position, list.key(position), trimSpaces(list.text(position)).toString(),
                              true);
        list.remove(position);
        f.brainstormChanged = true;
    });
}

// Any other key code is ignored.
void keyPress(frmMain &f, const Quadrant &q, int keyAscii)
{
    if (keyAscii == 13)
        addStatement(f, q);
}

} // namespace

void addBrainstormStrength(frmMain &f) { addStatement(f, strengths); }
void editBrainstormStrength(frmMain &f) { editStatement(f, strengths); }
void removeBrainstormStrength(frmMain &f) { removeStatement(f, strengths); }
void addBrainstormWeakness(frmMain &f) { addStatement(f, weaknesses); }
void editBrainstormWeakness(frmMain &f) { editStatement(f, weaknesses); }
void removeBrainstormWeakness(frmMain &f) { removeStatement(f, weaknesses); }
void addBrainstormOpportunity(frmMain &f) { addStatement(f, opportunities); }
void editBrainstormOpportunity(frmMain &f) { editStatement(f, opportunities); }
void removeBrainstormOpportunity(frmMain &f) { removeStatement(f, opportunities); }
void addBrainstormThreat(frmMain &f) { addStatement(f, threats); }
void editBrainstormThreat(frmMain &f) { editStatement(f, threats); }
void removeBrainstormThreat(frmMain &f) { removeStatement(f, threats); }

void txtStrength_KeyPress(frmMain &f, int keyAscii) { keyPress(f, strengths, keyAscii); }
void txtWeakness_KeyPress(frmMain &f, int keyAscii) { keyPress(f, weaknesses, keyAscii); }
void txtOpportunity_KeyPress(frmMain &f, int keyAscii) { keyPress(f, opportunities, keyAscii); }
void txtThreat_KeyPress(frmMain &f, int keyAscii) { keyPress(f, threats, keyAscii); }

} // namespace quennel
