#pragma once

#include "files/session_format.h"
#include "files/text_file.h"

namespace quennel {

class KeyCounters;
class StatementLists;

// The brainstorm file (*.bsm, and the autosave copy brainstorm.tmp): the name, the module and the four
// Brainstorm lists, optionally preceded by the page to resume.

// "[" + trimmed name + "]: ", the mark of every statement merged from a contributor's file.
QString contributorPrefix(QStringView name);

// The name and every statement are written on one line (singleLine), and read back so.
QStringList brainstormFileLines(bool withStep, const StatementLists &lists, const SessionControls &controls);
// When the file cannot be written, an existing file stays as it was.
WriteResult saveBrainstormData(const QString &fileName, bool withStep, const StatementLists &lists,
                               const SessionControls &controls);

// Target "BS" appends to the Brainstorm lists; any other target to the Analyze consolidation lists, each
// statement marked with its contributor. Every statement gets a fresh key. Nothing is emptied first.
// Throws AppError when a list or the key counters refuse a row; the rows added before stay.
void readBrainstormLines(const QStringList &lines, const QString &target, bool restoreStep, StatementLists &lists,
                         KeyCounters &keys, SessionControls &controls);
// A missing file changes nothing. Throws AppError when the file cannot be read.
void loadBrainstormData(const QString &fileName, const QString &target, bool restoreStep, StatementLists &lists,
                        KeyCounters &keys, SessionControls &controls);

// True when the file exists but no line of it opens a block: reading it would read nothing, as from a file
// of another kind. Throws AppError when the file cannot be read.
bool holdsNoBrainstormBlock(const QString &fileName);

} // namespace quennel
