#pragma once

#include "files/text_file.h"
#include "reports/report_document.h"
#include "reports/report_lists.h"

#include <QString>

namespace quennel {

// The word-processor report: the correlation report (opportunities and threats, each with the
// strengths and weaknesses mapped onto it, numbered by priority) and the list report (the four
// statement lists, numbered by position), on landscape pages.
doc::Document buildWordReport(const ReportLists &lists);

// Builds the report of an analyze file and saves it as RTF at rtfFile, replacing any earlier file.
// The report is made whatever part of it fails: an analysis that cannot be read gives the tables
// with their headers only. When the file cannot be saved, an earlier file stays as it was.
WriteResult saveWordReport(const QString &analyzeFile, const QString &rtfFile, const QString &separator);

} // namespace quennel
