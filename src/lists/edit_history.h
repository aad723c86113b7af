#pragma once

#include <QString>

#include <array>

namespace quennel {

class StatementLists;
struct HistoryRecord;

// The undo and redo histories of the page being worked on. Each keeps the 11 newest records in
// slots 0 to 10, filled from slot 0 upwards; an empty string is a free slot. A record is the
// action that reverses one change (see HistoryRecord); applying it records its own reverse on
// the other history.
class EditHistory {
public:
    static constexpr int slotCount = 11;
    using History = std::array<QString, slotCount>;

    History undoHistory;
    History redoHistory;

    // Records one entry on the undo history (toUndo) or the redo history. A user's change passes
    // toUndo and clearRedo, which then also empties the redo history.
    void pushHistory(bool toUndo, const QString &action, int index, const QString &key, const QString &text,
                     bool clearRedo, const QString &extra = {});
    void pushHistory(bool toUndo, const HistoryRecord &record, bool clearRedo);
    void clearHistory();

    // Applies the newest record of the undo history (isUndo) or the redo history to the lists,
    // records its reverse on the other history and frees its slot. A record whose statement is no
    // longer where it was recorded, or that cannot be read, is dropped without changing anything.
    // Neither changed flag is touched: the change being reversed has set its stage's flag already.
    void undoRedo(bool isUndo, StatementLists &lists);
};

} // namespace quennel
