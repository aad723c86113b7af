#include "lists/edit_history.h"

#include "app/app_error.h"
#include "lists/history_record.h"
#include "lists/mapping_rows.h"
#include "lists/statement_lists.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quennel {
namespace {

enum class Kind { Add, Del, Edit };

// An action code taken apart: "DEL_B_S" is Del, 'B', 'S'.
struct Action {
    Kind kind;
    QChar stage;
    QChar quadrant;

    QString code() const
    {
        static const QString verbs[] = {QStringLiteral("ADD"), QStringLiteral("DEL"), QStringLiteral("EDIT")};
        return historyAction(verbs[static_cast<int>(kind)], stage, QString(quadrant));
    }
};

std::optional<Action> parseAction(const QString &code)
{
    const QStringList parts = code.split(u'_');
    if (parts.size() != 3 || parts.at(1).size() != 1 || parts.at(2).size() != 1)
        return std::nullopt;
    Kind kind;
    if (parts.at(0) == u"ADD")
        kind = Kind::Add;
    else if (parts.at(0) == u"DEL")
        kind = Kind::Del;
    else if (parts.at(0) == u"EDIT")
        kind = Kind::Edit;
    else
        return std::nullopt;
    const QChar stage = parts.at(1).at(0);
    const QChar quadrant = parts.at(2).at(0);
    if ((stage != u'B' && stage != u'A') || !QStringLiteral("SWOT").contains(quadrant))
        return std::nullopt;
    return Action{kind, stage, quadrant};
}

// The lists one record works on: the statement list, the lists that repeat it row for row, the
// mapping list holding its parent rows, and the quadrant's icon.
struct RecordLists {
    StatementList &list;
    std::array<StatementList *, 2> inStep{};
    StatementList *mapping = nullptr;
    int icon = NoIcon;
};

RecordLists recordLists(StatementLists &l, const Action &action)
{
    const int quadrantIndex = static_cast<int>(QStringLiteral("SWOT").indexOf(action.quadrant));
    const int icon = quadrantIndex + 1;
    if (action.stage == u'B') {
        StatementList *lists[] = {&l.lvBStrength, &l.lvBWeakness, &l.lvBOpportunity, &l.lvBThreat};
        return {*lists[quadrantIndex], {}, nullptr, icon};
    }
    switch (quadrantIndex) {
    case 0:
        return {l.lvAStrength, {&l.lvStrengthOp, &l.lvStrengthTh}, nullptr, icon};
    case 1:
        return {l.lvAWeakness, {&l.lvWeaknessOp, &l.lvWeaknessTh}, nullptr, icon};
    case 2:
        return {l.lvAOpportunity, {}, &l.lvOpportunity, icon};
    default:
        return {l.lvAThreat, {}, &l.lvThreat, icon};
    }
}

bool holds(const StatementList &list, int position) { return position >= 1 && position <= list.count(); }

// A step that names a row the list does not hold, or a key it holds already, does nothing; the
// steps after it still run.
template<typename Step>
void tryStep(Step step)
{
    try {
        step();
    } catch (const AppError &) {
    }
}

class Application {
public:
    Application(StatementLists &lists, const Action &action, const HistoryRecord &record)
        : m_all(lists), m_lists(recordLists(lists, action)), m_action(action), m_record(record)
    {
    }

    // The reverse record to push, or nullopt when the record is refused.
    std::optional<HistoryRecord> apply()
    {
        switch (m_action.kind) {
        case Kind::Del:
            return removeStatement();
        case Kind::Add:
            return addStatement();
        case Kind::Edit:
            return editStatement();
        }
        return std::nullopt;
    }

private:
    bool analyze() const { return m_action.stage == u'A'; }

    // The reverse of a removal or a return keeps the record's position and key; that of an
    // opportunity or threat carries the parent rows along.
    HistoryRecord reverse(Kind kind, const QString &text) const
    {
        const Action action{kind, m_action.stage, m_action.quadrant};
        return {action.code(), m_record.index, m_record.key, text, m_lists.mapping ? m_record.extra : QString()};
    }

    // The statement must still stand at the recorded position. In the Analyze lists, where keys
    // tie the lists together, it must also still carry the recorded key, so that a statement of the
    // same text never goes in its place.
    bool recordedStatementIsThere() const
    {
        const int index = m_record.index;
        if (!holds(m_lists.list, index) || m_lists.list.text(index) != m_record.text)
            return false;
        return !analyze() || m_lists.list.key(index) == m_record.key;
    }

    // An Analyze strength or weakness also stands in the mapped rows of both mapping lists.
    bool mappedOntoOthers() const { return analyze() && !m_lists.mapping; }

    std::optional<HistoryRecord> removeStatement()
    {
        if (!recordedStatementIsThere())
            return std::nullopt;
        const int index = m_record.index;
        // The return brings back what the removal takes: the contributor and the mapped rows.
        HistoryRecord returned = reverse(Kind::Add, m_record.text);
        returned.prefix = m_lists.list.subItem(index);
        m_lists.list.remove(index);
        for (StatementList *copy : m_lists.inStep)
            if (copy && holds(*copy, index))
                copy->remove(index);
        if (m_lists.mapping)
            for (const RemovedRow &row : removedRows(m_record.extra))
                removeParentRow(*m_lists.mapping, row);
        if (mappedOntoOthers()) {
            returned.opportunityMappings = takeMappedRows(m_all.lvOpportunity, m_record.key);
            returned.threatMappings = takeMappedRows(m_all.lvThreat, m_record.key);
        }
        return returned;
    }

    // The parent row is found at its recorded position; should another row stand there, the row
    // with its key goes instead, so that no other opportunity or threat loses its parent row.
    static void removeParentRow(StatementList &mapping, const RemovedRow &row)
    {
        int position = row.position;
        if (!holds(mapping, position) || mapping.key(position) != row.key)
            position = mapping.positionOfKey(row.key);
        if (position > 0)
            mapping.remove(position);
    }

    std::optional<HistoryRecord> addStatement()
    {
        const int index = m_record.index;
        // Brainstorm rows come back without a key; Analyze rows with theirs, since the lists are
        // tied together by it.
        const QString key = analyze() ? m_record.key : QString();
        const auto addRow = [this](StatementList &list, int position, const QString &rowKey) {
            tryStep([&] { list.setSubItem(list.add(position, rowKey, m_record.text, m_lists.icon), m_record.prefix); });
        };
        addRow(m_lists.list, index, key);
        for (StatementList *copy : m_lists.inStep)
            if (copy)
                addRow(*copy, index, key);
        // The parent row goes to the statement's rank rather than to its recorded position: a ranking
        // since may have moved other rows there, and it must never land among another's mapped rows.
        if (m_lists.mapping) {
            for (const RemovedRow &row : removedRows(m_record.extra))
                addRow(*m_lists.mapping, 0, row.key);
            followStatementOrder(*m_lists.mapping, m_lists.list);
        }
        if (mappedOntoOthers()) {
            const auto kind = static_cast<QuadrantIcon>(m_lists.icon);
            putMappedRowsBack(m_all.lvOpportunity, m_record.key, m_record.opportunityMappings, m_record.text,
                              m_record.prefix, kind);
            putMappedRowsBack(m_all.lvThreat, m_record.key, m_record.threatMappings, m_record.text, m_record.prefix,
                              kind);
        }
        return reverse(Kind::Del, m_record.text);
    }

    // The row an edit record puts its text back into: the row with the record's key, wherever drags
    // have moved it; for a record without a key (Brainstorm edits, an Analyze row that a file left
    // without one) the row at its position, and only while that row still holds the text the edit
    // left there (the extra field). None: the record is refused.
    int editedRow() const
    {
        if (!m_record.key.isEmpty())
            return m_lists.list.positionOfKey(m_record.key);
        const int index = m_record.index;
        return holds(m_lists.list, index) && m_lists.list.text(index) == m_record.extra ? index : 0;
    }

    std::optional<HistoryRecord> editStatement()
    {
        const int position = editedRow();
        if (position == 0)
            return std::nullopt;
        const QString old = m_lists.list.text(position);
        m_lists.list.setText(position, m_record.text);
        // The copies stand row for row with the statement list.
        for (StatementList *copy : m_lists.inStep)
            if (copy && holds(*copy, position))
                copy->setText(position, m_record.text);
        // The reverse expects the text just put back.
        const HistoryRecord reversed{m_action.code(), position, m_record.key, old, m_record.text};
        if (!analyze())
            return reversed;
        if (m_lists.mapping) {
            if (const int parent = m_lists.mapping->positionOfKey(m_record.key))
                m_lists.mapping->setText(parent, m_record.text);
        } else {
            for (StatementList *mapping : {&m_all.lvOpportunity, &m_all.lvThreat})
                setMappedRowTexts(*mapping, m_record.key, m_record.text);
        }
        return reversed;
    }

    StatementLists &m_all;
    RecordLists m_lists;
    Action m_action;
    const HistoryRecord &m_record;
};

} // namespace

void EditHistory::pushHistory(bool toUndo, const QString &action, int index, const QString &key,
                              const QString &text, bool clearRedo, const QString &extra)
{
    pushHistory(toUndo, HistoryRecord{action, index, key, text, extra}, clearRedo);
}

void EditHistory::pushHistory(bool toUndo, const HistoryRecord &entry, bool clearRedo)
{
    History &history = toUndo ? undoHistory : redoHistory;
    const QString record = entry.join();
    const auto freeSlot = std::find_if(history.begin(), history.end(), [](const QString &s) { return s.isEmpty(); });
    if (freeSlot != history.end()) {
        *freeSlot = record;
    } else {
        std::move(history.begin() + 1, history.end(), history.begin());
        history.back() = record;
    }
    if (toUndo && clearRedo)
        redoHistory.fill(QString());
}

void EditHistory::clearHistory()
{
    undoHistory.fill(QString());
    redoHistory.fill(QString());
}

void EditHistory::undoRedo(bool isUndo, StatementLists &lists)
{
    History &history = isUndo ? undoHistory : redoHistory;
    const auto newest = std::find_if(history.rbegin(), history.rend(), [](const QString &s) { return !s.isEmpty(); });
    if (newest == history.rend())
        return;
    const QString recordText = std::exchange(*newest, QString());

    const std::optional<HistoryRecord> record = HistoryRecord::split(recordText);
    if (!record)
        return;
    const std::optional<Action> action = parseAction(record->action);
    if (!action)
        return;
    if (const std::optional<HistoryRecord> reverse = Application(lists, *action, *record).apply())
        pushHistory(!isUndo, *reverse, false);
}

} // namespace quennel
