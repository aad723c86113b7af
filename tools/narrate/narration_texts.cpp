// Splits a question file into one text per question, named after the question's narration movie, for the
// speech synthesiser. A text is rewritten only when its words change, so the build records again only the
// narration of a question that was edited.
//
//   narration_texts <question file> <module code | analyze> <texts folder> <movie name>...
//
// The movie names are the ones the build expects, in file order; the run fails when the program reads the
// file otherwise.

#include "app/app_error.h"
#include "files/question_files.h"
#include "files/text_file.h"
#include "stages/narration_movies.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <array>
#include <cstdio>

using namespace quennel;

namespace {

// The movie name and the words of one narration.
struct Narration {
    QString movie;
    QString words;
};

// The words are the question as its page shows it.
QString spoken(const QString &question) { return question.trimmed(); }

QList<Narration> moduleNarrations(const QString &module, const QStringList &lines)
{
    ModuleQuestions questions;
    readModuleQuestions(lines, questions);
    const std::array<std::pair<QStringList ModuleQuestions::*, int ModuleQuestions::*>, 4> quadrants = {{
        {&ModuleQuestions::strengthQuestions, &ModuleQuestions::strengthQuestionCount},
        {&ModuleQuestions::weaknessQuestions, &ModuleQuestions::weaknessQuestionCount},
        {&ModuleQuestions::opportunityQuestions, &ModuleQuestions::opportunityQuestionCount},
        {&ModuleQuestions::threatQuestions, &ModuleQuestions::threatQuestionCount},
    }};
    QList<Narration> narrations;
    for (int page = 0; page < int(quadrants.size()); ++page) {
        const auto [list, count] = quadrants[static_cast<size_t>(page)];
        for (int number = 1; number <= questions.*count; ++number)
            narrations.append({brainstormMovieName(module, page, number), spoken((questions.*list).at(number - 1))});
    }
    return narrations;
}

QList<Narration> analyzeNarrations(const QStringList &lines)
{
    const AnalyzeQuestions questions = readAnalyzeQuestions(lines);
    QList<Narration> narrations;
    for (int page = 0; page < int(questions.size()); ++page)
        narrations.append({analyzeMovieName(page), spoken(questions[static_cast<size_t>(page)])});
    return narrations;
}

// Writes the file unless it already holds exactly these bytes.
bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return true;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

int fail(const QString &message)
{
    std::fprintf(stderr, "narration_texts: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return fail(QStringLiteral("usage: narration_texts <question file> <module code | analyze> <texts folder> "
                                   "<movie name>..."));
    const QString &questionFile = args.at(1);
    const QString &module = args.at(2);
    const QDir folder(args.at(3));
    const QStringList expected = args.mid(4);

    QList<Narration> narrations;
    try {
        const QStringList lines = readTextLines(questionFile);
        narrations = module == QLatin1String("analyze") ? analyzeNarrations(lines) : moduleNarrations(module, lines);
    } catch (const AppError &error) {
        return fail(questionFile + QStringLiteral(": ") + error.description());
    }

    QStringList movies;
    for (const Narration &narration : narrations)
        movies.append(narration.movie);
    if (movies != expected)
        return fail(questionFile + QStringLiteral(": the program reads the questions ") + movies.join(u' ')
                    + QStringLiteral(", the build expects ") + expected.join(u' '));

    if (!folder.mkpath(QStringLiteral(".")))
        return fail(folder.path() + QStringLiteral(": cannot create the folder"));
    for (const Narration &narration : narrations) {
        const QString path = folder.filePath(narration.movie + QStringLiteral(".txt"));
        if (!writeIfChanged(path, narration.words.toUtf8() + '\n'))
            return fail(path + QStringLiteral(": cannot write"));
    }
    return 0;
}
