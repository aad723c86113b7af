#include "lists/analyze_statements.h"

#include "app/app_error.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "lists/frm_edit.h"
#include "lists/history_record.h"
#include "lists/mapping_rows.h"
#include "lists/statement_entry.h"
#include "lists/statement_text.h"
#include "platform/platform.h"

#include <QLineEdit>

#include <array>
#include <utility>
#include <vector>

namespace quennel {
namespace {

using ListMember = StatementList StatementLists::*;

struct Quadrant {
    const char *textBox;
    ListMember list;
    // Strengths and weaknesses: the copies on the two mapping pages, kept row for row.
    std::array<ListMember, 2> copies;
    // Opportunities and threats: the mapping list holding each statement's parent row.
    ListMember mapping;
    QuadrantIcon icon;
    const char *letter;
    const char *emptyMessage;
    const char *listCode;
};

constexpr Quadrant strengths{"txtAStrength", &StatementLists::lvAStrength,
                             {&StatementLists::lvStrengthOp, &StatementLists::lvStrengthTh}, nullptr,
                             StrengthIcon, "S", "Please enter strength.", "AS"};
constexpr Quadrant weaknesses{"txtAWeakness", &StatementLists::lvAWeakness,
                              {&StatementLists::lvWeaknessOp, &StatementLists::lvWeaknessTh}, nullptr,
                              WeaknessIcon, "W", "Please enter weakness.", "AW"};
constexpr Quadrant opportunities{"txtAOpportunity", &StatementLists::lvAOpportunity, {nullptr, nullptr},
                                 &StatementLists::lvOpportunity, OpportunityIcon, "O",
                                 "Please enter opportunity.", "AO"};
constexpr Quadrant threats{"txtAThreat", &StatementLists::lvAThreat, {nullptr, nullptr}, &StatementLists::lvThreat,
                           ThreatIcon, "T", "Please enter threat.", "AT"};

QString actionCode(const char *verb, const Quadrant &q)
{
    return historyAction(QString::fromLatin1(verb), u'A', QString::fromLatin1(q.letter));
}

// Adds the typed statement's row to its list and to every list that repeats it, and returns the
// RemovedRowList of its parent row (opportunities and threats). Every list takes the row or none keeps
// it: a row in only some of them would stand for another statement, and the history would no longer
// match the lists.
QString addStatementRows(StatementLists &lists, const Quadrant &q, const QString &key, const QString &text)
{
    std::vector<std::pair<StatementList *, int>> added;
    const auto addRow = [&](StatementList &target, int position) {
        added.emplace_back(&target, target.add(position, key, text, q.icon));
        return added.back().second;
    };
    try {
        StatementList &list = lists.*q.list;
        addRow(list, 0);
        if (!q.mapping) {
            for (ListMember copy : q.copies)
                addRow(lists.*copy, 0);
            return {};
        }
        // The parent row takes the place the statement's rank gives it, as on opening the analysis.
        StatementList &mapping = lists.*q.mapping;
        return removedRowElement(key, addRow(mapping, placeOfLastParent(mapping, list)));
    } catch (const AppError &) {
        for (auto row = added.crbegin(); row != added.crend(); ++row)
            row->first->remove(row->second);
        throw;
    }
}

void addStatement(frmMain &f, const Quadrant &q)
{
    auto *box = f.control<QLineEdit>(QLatin1String(q.textBox));
    const std::optional<QString> entered = enteredStatement(box, q.emptyMessage);
    if (!entered)
        return;
    const QString &text = *entered;
    guarded([&] {
        const QString key = f.keys.getNextKey(QLatin1String(q.letter));
        const QString parentRows = addStatementRows(f.lists, q, key, text);
        f.analyzeChanged = true;
        StatementList &list = f.lists.*q.list;
        f.history.pushHistory(true, actionCode("DEL", q), list.count(), key, text, true, parentRows);
        statementAdded(f, list, box);
    });
}

// Carries the text of the statement at position into every row that repeats it.
void carryText(StatementLists &lists, const Quadrant &q, int position)
{
    const StatementList &list = lists.*q.list;
    const QString &text = list.text(position);
    if (q.mapping) {
        // Only the parent row: the statements mapped onto it keep their own texts.
        StatementList &mapping = lists.*q.mapping;
        if (const int parent = mapping.positionOfKey(list.key(position)))
            mapping.setText(parent, text);
        return;
    }
    for (ListMember copy : q.copies)
        (lists.*copy).setText(position, text);
    for (StatementList *mapping : {&lists.lvOpportunity, &lists.lvThreat})
        setMappedRowTexts(*mapping, list.key(position), text);
}

void editStatement(frmMain &f, const Quadrant &q)
{
    StatementList &list = f.lists.*q.list;
    if (list.selected() == 0)
        return;
    guarded([&] {
        const QString old = list.text(list.selected());
        showEditDialog(f, old, QLatin1String(q.listCode));
        // The dialog is modal, so the same row is still selected.
        const int edited = list.selected();
        if (list.text(edited) != old)
            f.history.pushHistory(true, actionCode("EDIT", q), edited, list.key(edited), old, true, list.text(edited));
        // Also after Cancel or an unchanged OK: the copies then get the text they hold.
        carryText(f.lists, q, edited);
    });
}

// The record that puts the statement at position back, with its contributor.
HistoryRecord returnRecord(const StatementList &list, const Quadrant &q, int position, const QString &parentRows = {})
{
    HistoryRecord record{actionCode("ADD", q), position, list.key(position), trimSpaces(list.text(position)).toString(),
                         parentRows};
    record.prefix = list.subItem(position);
    return record;
}

void removeStrengthOrWeakness(frmMain &f, const Quadrant &q, int position)
{
    StatementList &list = f.lists.*q.list;
    HistoryRecord record = returnRecord(list, q, position);
    // Its mappings go without a question; an undo brings them back where they stood.
    record.opportunityMappings = takeMappedRows(f.lists.lvOpportunity, record.key);
    record.threatMappings = takeMappedRows(f.lists.lvThreat, record.key);
    f.history.pushHistory(true, record, true);
    for (ListMember copy : q.copies)
        (f.lists.*copy).remove(position);
    list.remove(position);
    f.analyzeChanged = true;
}

void removeOpportunityOrThreat(frmMain &f, const Quadrant &q, int position)
{
    StatementList &list = f.lists.*q.list;
    StatementList &mapping = f.lists.*q.mapping;
    const QString key = list.key(position);
    QString parentRows;
    if (const int parent = mapping.positionOfKey(key)) {
        if (hasRowsUnder(mapping, key)) {
            msgBox(QStringLiteral("You must first remove all strengths and weaknesses associated with this item"),
                   MsgStyle::Critical, modMain::appTitle);
            return;
        }
        parentRows = removedRowElement(key, parent);
        mapping.remove(parent);
    }
    f.history.pushHistory(true, returnRecord(list, q, position, parentRows), true);
    list.remove(position);
    f.analyzeChanged = true;
}

void removeStatement(frmMain &f, const Quadrant &q)
{
    const int position = (f.lists.*q.list).selected();
    if (position == 0)
        return;
    guarded([&] {
        if (q.mapping)
            removeOpportunityOrThreat(f, q, position);
        else
            removeStrengthOrWeakness(f, q, position);
    });
}

void keyPress(frmMain &f, const Quadrant &q, int keyAscii)
{
    if (keyAscii == 13)
        addStatement(f, q);
}

} // namespace

void addAnalyzeStrength(frmMain &f) { addStatement(f, strengths); }
void editAnalyzeStrength(frmMain &f) { editStatement(f, strengths); }
void removeAnalyzeStrength(frmMain &f) { removeStatement(f, strengths); }
void addAnalyzeWeakness(frmMain &f) { addStatement(f, weaknesses); }
void editAnalyzeWeakness(frmMain &f) { editStatement(f, weaknesses); }
void removeAnalyzeWeakness(frmMain &f) { removeStatement(f, weaknesses); }
void addAnalyzeOpportunity(frmMain &f) { addStatement(f, opportunities); }
void editAnalyzeOpportunity(frmMain &f) { editStatement(f, opportunities); }
void removeAnalyzeOpportunity(frmMain &f) { removeStatement(f, opportunities); }
void addAnalyzeThreat(frmMain &f) { addStatement(f, threats); }
void editAnalyzeThreat(frmMain &f) { editStatement(f, threats); }
void removeAnalyzeThreat(frmMain &f) { removeStatement(f, threats); }

void txtAStrength_KeyPress(frmMain &f, int keyAscii) { keyPress(f, strengths, keyAscii); }
void txtAWeakness_KeyPress(frmMain &f, int keyAscii) { keyPress(f, weaknesses, keyAscii); }
void txtAOpportunity_KeyPress(frmMain &f, int keyAscii) { keyPress(f, opportunities, keyAscii); }
void txtAThreat_KeyPress(frmMain &f, int keyAscii) { keyPress(f, threats, keyAscii); }

} // namespace quennel
