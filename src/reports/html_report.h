#pragma once

#include "reports/report_lists.h"

#include <QString>
#include <QStringList>

namespace quennel {

// report.htm in the program's System folder.
QString htmlReportPath();

// The correlation report as one HTML table, line by line: every opportunity and then every threat with
// the strengths and weaknesses mapped onto it, numbered by priority across both.
QStringList htmlReportLines(const ReportLists &lists);

// A statement's text made safe for the report: markup characters escaped, and every character outside
// ASCII written as a character reference, since the report declares no character set.
QString escapeReportText(const QString &text);

// Writes the correlation report of an analyze file to htmlReportPath() and opens it with the shell.
// False when no report was made: a missing analyze file or a report that cannot be written is reported to
// the user, and an earlier report stays as it was. Throws AppError when the analysis cannot be read.
bool writeHtmlReport(const QString &analyzeFile, const QString &separator);

} // namespace quennel
