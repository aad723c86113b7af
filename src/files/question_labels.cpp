/*
 * Loads the six Analyze prompts into modMain::analyzeQuestions and copies prompt i into label i.
 */
#include "files/question_labels.h"

#include "app/app_error.h"
#include "app/main_window.h"
#include "files/question_files.h"
#include "platform/platform.h"

#include <QLabel>

namespace quennel {

void loadAnalyzeQuestions(frmMain &f)
{
    // Cleared first, so a file that fails to read leaves no prompts from before, though the labels
    // keep their text.
    modMain::analyzeQuestions = {};
    try {
        modMain::analyzeQuestions = loadAnalyzeQuestionFile();
    } catch (const AppError &error) {
        msgBox(error.description(), MsgStyle::OkOnly, QString());
        return;
    }
    const std::array<const char *, 6> labels = {"lblAStrength", "lblAWeakness", "lblAOpportunity",
                                                "lblAThreats",  "lblAOMapping", "lblATMapping"};
    for (size_t i = 0; i < labels.size(); ++i)
        f.control<QLabel>(QString::fromLatin1(labels[i]))->setText(modMain::analyzeQuestions[i]);
}

} // namespace quennel
