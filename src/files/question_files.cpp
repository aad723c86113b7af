/*
 * Reads the module question files and the Analyze question file into question lists.
 * readModuleQuestions follows one open quadrant through the tag lines and starts a question at
 * each "<QUESTION>" line inside it. It joins each line after that onto the current question, after
 * a space, and loadModuleQuestions uses it to fill the shared modMain::moduleQuestions.
 * readAnalyzeQuestions fills the six Analyze prompts in the order of their markers.
 */
#include "files/question_files.h"

#include "app/app_error.h"
#include "app/mod_main.h"
#include "files/session_format.h"
#include "files/text_file.h"

namespace quennel {
namespace {

constexpr int growthStep = 10;
constexpr qsizetype analyzeQuestionCount = std::tuple_size_v<AnalyzeQuestions>;

// References into one ModuleQuestions, valid only while that struct lives.
struct Quadrant {
    QStringList &questions;
    int &count;
};

std::array<Quadrant, 4> quadrantsOf(ModuleQuestions &q)
{
    return {{{q.strengthQuestions, q.strengthQuestionCount},
             {q.weaknessQuestions, q.weaknessQuestionCount},
             {q.opportunityQuestions, q.opportunityQuestionCount},
             {q.threatQuestions, q.threatQuestionCount}}};
}

constexpr std::array<QStringView, 4> sectionNames = {u"STRENGTH", u"WEAKNESS", u"OPPORTUNITY", u"THREATS"};

// The quadrant a tag line names, or -1.
int taggedSection(QStringView t, bool closing)
{
    // With closing false, "</WEAKNESS>" leaves the name "/WEAKNESS", which matches nothing, so an
    // opening test never takes a closing tag.
    const QStringView open = closing ? QStringView(u"</") : QStringView(u"<");
    if (!t.startsWith(open) || !t.endsWith(u'>'))
        return -1;
    const QStringView name = t.sliced(open.size()).chopped(1);
    for (size_t i = 0; i < sectionNames.size(); ++i) {
        if (sectionNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

bool ModuleQuestions::complete() const
{
    return strengthQuestionCount > 0 && weaknessQuestionCount > 0 && opportunityQuestionCount > 0
        && threatQuestionCount > 0;
}

void ModuleQuestions::resetCounts()
{
    strengthQuestionCount = weaknessQuestionCount = opportunityQuestionCount = threatQuestionCount = 0;
}

void readModuleQuestions(const QStringList &lines, ModuleQuestions &questions)
{
    const std::array<Quadrant, 4> quadrants = quadrantsOf(questions);
    int open = -1;
    for (const QString &line : lines) {
        const QString t = trimmedLine(line);
        if (t.isEmpty())
            continue;
        // An opening tag inside an open section is dropped, and a section opened a second time
        // goes on counting from its earlier questions.
        if (const int opened = taggedSection(t, false); opened >= 0) {
            if (open < 0)
                open = opened;
            continue;
        }
        if (const int closed = taggedSection(t, true); closed >= 0) {
            // Only the section's own closing tag ends it.
            if (closed == open)
                open = -1;
            continue;
        }
        if (open < 0)
            continue;
        const Quadrant &quadrant = quadrants[static_cast<size_t>(open)];
        // A fresh list has 11 entries, so the tenth marker makes count 10 and grows the list to
        // 21.
        if (t == u"<QUESTION>") {
            // Each list grows by ten places when its count reaches its last place but one, also when its
            // section comes a second time, so it always keeps room beyond its count.
            if (++quadrant.count >= quadrant.questions.size() - 1)
                quadrant.questions.resize(quadrant.questions.size() + growthStep);
            continue;
        }
        if (quadrant.count == 0)
            throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        // Question k is entry k - 1, and the line is appended untrimmed, so every question text
        // begins with a space.
        QString &question = quadrant.questions[quadrant.count - 1];
        question += u' ';
        question += line;
    }
}

QString moduleQuestionFile(const QString &module)
{
    return modMain::joinPath(modMain::programFolder(), module + QStringLiteral("questions.txt"));
}

bool loadModuleQuestions(const QString &module)
{
    ModuleQuestions &questions = modMain::moduleQuestions;
    // Counts are zeroed before the existence check, so a missing file leaves no question counted
    // while the old texts stay.
    questions.resetCounts();
    const QString path = moduleQuestionFile(module);
    if (!modMain::fileExists(path))
        return false;
    // A fresh struct, since the reader appends to whatever lists it is given; if it throws, the
    // shared questions keep what was read so far.
    questions = ModuleQuestions();
    readModuleQuestions(readTextLines(path), questions);
    return questions.complete();
}

AnalyzeQuestions readAnalyzeQuestions(const QStringList &lines)
{
    AnalyzeQuestions questions;
    qsizetype current = -1; // the question being read; none before the first "<QUESTION>"
    for (const QString &line : lines) {
        const QString t = trimmedLine(line);
        if (t.isEmpty())
            continue;
        if (t == u"<QUESTION>") {
            // Markers one to six select prompts 0 to 5; the seventh makes current 6 and ends the
            // read.
            if (++current == analyzeQuestionCount)
                break;
            continue;
        }
        if (current >= 0) {
            questions[static_cast<size_t>(current)] += u' ';
            questions[static_cast<size_t>(current)] += line;
        }
    }
    return questions;
}

AnalyzeQuestions loadAnalyzeQuestionFile()
{
    const QString path = modMain::joinPath(modMain::programFolder(), QStringLiteral("analyzequestions.txt"));
    if (!modMain::fileExists(path))
        return {};
    return readAnalyzeQuestions(readTextLines(path));
}

} // namespace quennel
