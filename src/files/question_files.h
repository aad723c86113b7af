#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace quennel {

// The questions of the four Brainstorm quadrant pages of one module. Question k of a quadrant is entry
// k - 1 of its list; the lists keep spare empty entries beyond their count.
struct ModuleQuestions {
    QStringList strengthQuestions = emptyQuestions();
    QStringList weaknessQuestions = emptyQuestions();
    QStringList opportunityQuestions = emptyQuestions();
    QStringList threatQuestions = emptyQuestions();
    int strengthQuestionCount = 0;
    int weaknessQuestionCount = 0;
    int opportunityQuestionCount = 0;
    int threatQuestionCount = 0;

    // Every quadrant has at least one question.
    bool complete() const;
    void resetCounts();

private:
    static QStringList emptyQuestions() { return QStringList(11); }
};

// The six prompts of the Analyze pages, in page order.
using AnalyzeQuestions = std::array<QString, 6>;

// Fills fresh lists from the lines of a module question file. Throws AppError for text that comes before
// the first question of its section.
void readModuleQuestions(const QStringList &lines, ModuleQuestions &questions);

// programFolder/<module>questions.txt, module in lower case.
QString moduleQuestionFile(const QString &module);

// Reads programFolder/<module>questions.txt (module in lower case) into modMain::moduleQuestions. False when
// the file is missing or a quadrant has no question. Throws AppError when the file is malformed or unreadable.
bool loadModuleQuestions(const QString &module);

AnalyzeQuestions readAnalyzeQuestions(const QStringList &lines);
// The prompts of programFolder/analyzequestions.txt; all empty when it is missing. Throws AppError when the
// file cannot be read.
AnalyzeQuestions loadAnalyzeQuestionFile();

} // namespace quennel

namespace modMain {
// The questions of the module last loaded.
inline quennel::ModuleQuestions moduleQuestions;
inline quennel::AnalyzeQuestions analyzeQuestions;
} // namespace modMain
