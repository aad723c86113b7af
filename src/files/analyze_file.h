#pragma once

#include "files/session_format.h"
#include "files/text_file.h"

#include <cstdint>

namespace quennel {

class KeyCounters;
class StatementLists;

// The analyze file (*.aze, and the autosave copy analyze.tmp): the module, the four consolidation lists and
// the two mapping lists, optionally preceded by the page to resume. Each row is one AnalyzeItemLine.

inline const QString analyzeFieldSeparator = QStringLiteral("<!-Vorx-!>");

struct AnalyzeItemLine {
    QString key;
    QString prefix;
    QString text;

    // key, prefix and trimmed text joined by the separator, each on one line (singleLine).
    static QString join(const QString &key, const QString &prefix, const QString &text);
    // False for a line of fewer than three fields. A text that itself holds the separator gives more fields:
    // everything after the second separator is the text. A line break inside a field (a lone CR) becomes a
    // space, as the writer would write it.
    static bool split(const QString &line, AnalyzeItemLine &item);
};

// The number a key carries from its second character on (a leading decimal number; 0 without digits),
// held at the largest counter value.
std::int32_t keyNumber(QStringView key);

QStringList analyzeFileLines(bool withStep, const StatementLists &lists, const SessionControls &controls);
// When the file cannot be written, an existing file stays as it was.
WriteResult saveAnalyzeData(const QString &fileName, bool withStep, const StatementLists &lists,
                            const SessionControls &controls);

// Appends to the Analyze lists, their mapping-page copies and the mapping lists, and raises the key
// counters to the highest stored key, those of the mapping lists included. Nothing is emptied first. The
// parent rows of each mapping list, with the rows under them, then follow the order of the opportunities or
// threats (followStatementOrder). Throws AppError when a list refuses a row (its key is already there); the
// rows added before stay, in that order.
void readAnalyzeLines(const QStringList &lines, bool restoreStep, StatementLists &lists, KeyCounters &keys,
                      SessionControls &controls);
// A missing file changes nothing. Throws AppError when the file cannot be read.
void loadAnalyzeData(const QString &fileName, bool restoreStep, StatementLists &lists, KeyCounters &keys,
                     SessionControls &controls);

// True when the file exists but no line of it opens a block: reading it would read nothing, as from a file
// of another kind. Throws AppError when the file cannot be read.
bool holdsNoAnalyzeBlock(const QString &fileName);

} // namespace quennel
