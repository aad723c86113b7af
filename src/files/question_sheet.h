#pragma once

#include "files/question_files.h"

#include <QString>

namespace quennel {

// The printed questions of a module: its name, then the questions of each quadrant, numbered, under
// the headings Strengths, Weaknesses, Opportunities and Threats. Rich text for a QTextDocument; the
// texts are shown as written in the question file.
QString questionSheetHtml(const QString &moduleName, const ModuleQuestions &questions);

} // namespace quennel
