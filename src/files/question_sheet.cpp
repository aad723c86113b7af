/*
 * Builds the HTML of one module's questions: a title, then one heading and one numbered list per
 * quadrant.
 */
#include "files/question_sheet.h"

#include "lists/statement_text.h"

namespace quennel {
namespace {

void appendQuadrant(QString &html, const char *heading, const QStringList &questions, int count)
{
    html += QStringLiteral("<h2>") + QLatin1String(heading) + QStringLiteral("</h2><ol>");
    // Only the first count entries are listed, skipping the spare ones; trimSpaces drops the space
    // the reader puts before each question, and escaping keeps < and & as text.
    for (const QString &question : questions.first(count))
        html += QStringLiteral("<li>") + trimSpaces(question).toString().toHtmlEscaped() + QStringLiteral("</li>");
    html += QStringLiteral("</ol>");
}

} // namespace

QString questionSheetHtml(const QString &moduleName, const ModuleQuestions &questions)
{
    QString html = QStringLiteral("<h1>") + moduleName.toHtmlEscaped() + QStringLiteral("</h1>");
    appendQuadrant(html, "Strengths", questions.strengthQuestions, questions.strengthQuestionCount);
    appendQuadrant(html, "Weaknesses", questions.weaknessQuestions, questions.weaknessQuestionCount);
    appendQuadrant(html, "Opportunities", questions.opportunityQuestions, questions.opportunityQuestionCount);
    appendQuadrant(html, "Threats", questions.threatQuestions, questions.threatQuestionCount);
    return html;
}

} // namespace quennel
