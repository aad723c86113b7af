#pragma once

namespace quennel {

class frmMain;

// Reads the six Analyze page prompts into modMain::analyzeQuestions and the pages' labels. A file that
// cannot be read is reported in a message and leaves the labels as they were.
void loadAnalyzeQuestions(frmMain &f);

} // namespace quennel
