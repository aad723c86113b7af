#pragma once

// What every input must satisfy when the three file readers take it: no crash, and what a reader took in
// comes back unchanged after it is written and read again. Shared by the fuzz targets and by the regression
// test that replays the inputs they found.

#include "app/app_error.h"
#include "files/analyze_file.h"
#include "files/brainstorm_file.h"
#include "files/question_files.h"
#include "files/session_format.h"
#include "files/text_file.h"
#include "lists/statement_keys.h"
#include "lists/statement_lists.h"

#include <QByteArray>

namespace quennel::readerChecks {

// The lines the program reads from a file holding these bytes.
inline QStringList linesOf(const QByteArray &bytes)
{
    return splitTextLines(decodeText(bytes));
}

// The lines as they come back after being written to a file and read again.
inline QStringList rewritten(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return splitTextLines(decodeText(encodeText(text)));
}

// The state one read works on, emptied for every input (the lists are kept: making them is slow).
struct Session {
    StatementLists lists;
    KeyCounters keys;
    SessionControls controls;

    Session &fresh()
    {
        for (StatementList *list : lists.all())
            list->clear();
        keys.resetKeys();
        controls = {};
        return *this;
    }
};

inline bool sameRows(const StatementList &a, const StatementList &b)
{
    if (a.count() != b.count())
        return false;
    for (int p = 1; p <= a.count(); ++p) {
        if (a.key(p) != b.key(p) || a.subItem(p) != b.subItem(p) || a.text(p) != b.text(p) || a.icon(p) != b.icon(p)
            || a.indent(p) != b.indent(p) || a.textColor(p) != b.textColor(p))
            return false;
    }
    return true;
}

inline bool sameLists(StatementLists &a, StatementLists &b)
{
    const auto first = a.all();
    const auto second = b.all();
    for (size_t i = 0; i < first.size(); ++i) {
        if (!sameRows(*first[i], *second[i]))
            return false;
    }
    return true;
}

// Each check returns what went wrong, or nullptr.

inline const char *checkBrainstormFile(const QByteArray &bytes)
{
    static Session first;
    static Session second;
    const QStringList lines = linesOf(bytes);
    try {
        first.fresh();
        readBrainstormLines(lines, QStringLiteral("AZ"), true, first.lists, first.keys, first.controls);
    } catch (const AppError &) {
    }
    try {
        first.fresh();
        readBrainstormLines(lines, QStringLiteral("BS"), true, first.lists, first.keys, first.controls);
    } catch (const AppError &) {
        return nullptr;
    }
    first.controls.stepCode = first.controls.pagesToShow.value(0);
    const QStringList written = rewritten(brainstormFileLines(true, first.lists, first.controls));
    second.fresh();
    readBrainstormLines(written, QStringLiteral("BS"), true, second.lists, second.keys, second.controls);
    if (second.controls.name != first.controls.name)
        return "name";
    if (second.controls.moduleCode != first.controls.moduleCode)
        return "module";
    if (second.controls.pagesToShow.value(0) != first.controls.stepCode)
        return "step";
    if (!sameLists(first.lists, second.lists))
        return "statements";
    return nullptr;
}

inline const char *checkAnalyzeFile(const QByteArray &bytes)
{
    static Session first;
    static Session second;
    try {
        first.fresh();
        readAnalyzeLines(linesOf(bytes), true, first.lists, first.keys, first.controls);
    } catch (const AppError &) {
        return nullptr;
    }
    first.controls.stepCode = first.controls.pagesToShow.value(0);
    const QStringList written = rewritten(analyzeFileLines(true, first.lists, first.controls));
    second.fresh();
    readAnalyzeLines(written, true, second.lists, second.keys, second.controls);
    if (second.controls.moduleCode != first.controls.moduleCode)
        return "module";
    if (second.controls.pagesToShow.value(0) != first.controls.stepCode)
        return "step";
    if (!sameLists(first.lists, second.lists))
        return "rows";
    const KeyCounters &a = first.keys;
    const KeyCounters &b = second.keys;
    if (a.strengthKeyCounter != b.strengthKeyCounter || a.weaknessKeyCounter != b.weaknessKeyCounter
        || a.opportunityKeyCounter != b.opportunityKeyCounter || a.threatKeyCounter != b.threatKeyCounter)
        return "key counters";
    return nullptr;
}

inline const char *checkQuestionFiles(const QByteArray &bytes)
{
    const QStringList lines = linesOf(bytes);
    readAnalyzeQuestions(lines);
    ModuleQuestions questions;
    try {
        readModuleQuestions(lines, questions);
    } catch (const AppError &) {
    }
    for (auto [list, count] : {std::pair{&questions.strengthQuestions, questions.strengthQuestionCount},
                               {&questions.weaknessQuestions, questions.weaknessQuestionCount},
                               {&questions.opportunityQuestions, questions.opportunityQuestionCount},
                               {&questions.threatQuestions, questions.threatQuestionCount}}) {
        if (count >= list->size())
            return "no room beyond the question count";
    }
    return nullptr;
}

} // namespace quennel::readerChecks
