// Reads any bytes as a module question file and as the analyze question file.
#include "app/app_error.h"
#include "files/question_files.h"
#include "fuzz_support.h"

using namespace quennel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QStringList lines = fuzz::linesOf(data, size);
    readAnalyzeQuestions(lines);

    ModuleQuestions questions;
    try {
        readModuleQuestions(lines, questions);
    } catch (const AppError &) {
    }
    for (auto [list, count] : {std::pair{&questions.strengthQuestions, questions.strengthQuestionCount},
                               {&questions.weaknessQuestions, questions.weaknessQuestionCount},
                               {&questions.opportunityQuestions, questions.opportunityQuestionCount},
                               {&questions.threatQuestions, questions.threatQuestionCount}})
        fuzz::require(count < list->size(), "room for every question");
    return 0;
}
