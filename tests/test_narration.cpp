// The built program folder narrates every question of the shipped question files.

#include "files/question_files.h"
#include "files/text_file.h"
#include "stages/narration_movies.h"
#include "support/test_platform.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <optional>

using namespace quennel;

namespace {

// The length of a PCM wave file in seconds, or nothing when the file is not one.
std::optional<double> waveSeconds(const QString &path)
{
    // Reads the whole file, then walks the RIFF chunks starting at offset 12, just after the RIFF
    // and WAVE headers. The fmt chunk gives the byte rate, 8 bytes into its body. The first data
    // chunk after it gives the length as its size over that rate, with the size capped at the
    // bytes actually present. For example, 88200 data bytes at 44100 bytes per second is 2.0
    // seconds.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 bytesPerSecond = 0;
    // A chunk is only read while its 4-byte id and 4-byte size both fit in the file.
    for (qsizetype chunk = 12; chunk + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(chunk, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + chunk + 4);
        if (id == "fmt " && size >= 16 && chunk + 8 + 12 <= bytes.size())
            bytesPerSecond = qFromLittleEndian<quint32>(bytes.constData() + chunk + 8 + 8);
        // A data chunk met before any fmt chunk is passed over, because the rate is still zero.
        if (id == "data" && bytesPerSecond > 0)
            return double(qMin<qsizetype>(size, bytes.size() - chunk - 8)) / bytesPerSecond;
        // Chunk bodies are padded to an even length, so an odd size skips one extra byte.
        chunk += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// The movie names of every question of a question file, as the stages name them.
QStringList movieNames(const QString &questionFile)
{
    // analyzequestions.txt gives one movie per analyze page. Any other file's module is its name
    // with the questions.txt suffix removed, so xquestions.txt gives x. Each of its four
    // brainstorm pages then gives one movie per question, numbered from one.
    const QStringList lines = readTextLines(questionFile);
    QStringList names;
    const QString fileName = QFileInfo(questionFile).fileName();
    if (fileName == QLatin1String("analyzequestions.txt")) {
        for (int page = 0; page < int(readAnalyzeQuestions(lines).size()); ++page)
            names.append(analyzeMovieName(page));
        return names;
    }
    const QString module = fileName.chopped(int(qstrlen("questions.txt")));
    ModuleQuestions questions;
    readModuleQuestions(lines, questions);
    // The array's order (strength, weakness, opportunity, threat) becomes the page index passed to
    // brainstormMovieName.
    const int counts[] = {questions.strengthQuestionCount, questions.weaknessQuestionCount,
                          questions.opportunityQuestionCount, questions.threatQuestionCount};
    for (int page = 0; page < 4; ++page)
        for (int number = 1; number <= counts[page]; ++number)
            names.append(brainstormMovieName(module, page, number));
    return names;
}

} // namespace

class TestNarration : public QObject {
    Q_OBJECT

private slots:
    void everyShippedQuestionIsNarrated_data();
    void everyShippedQuestionIsNarrated();
};

void TestNarration::everyShippedQuestionIsNarrated_data()
{
    QTest::addColumn<QString>("questionFile");
    // Rows come from every *questions.txt file in the data folder. The analyze file and at least
    // one other file must be there, so a missing or empty folder fails instead of running no rows.
    const QDir data(QStringLiteral(QUENNEL_DATA_DIR));
    const QStringList files = data.entryList({QStringLiteral("*questions.txt")}, QDir::Files);
    QVERIFY(files.contains(QStringLiteral("analyzequestions.txt")));
    QVERIFY(files.size() > 1);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << data.filePath(file);
}

void TestNarration::everyShippedQuestionIsNarrated()
{
    QFETCH(QString, questionFile);

    test::TestPlatform env;
    // Narration is looked up under the built program folder, so the test checks what the build
    // itself provides.
    env.desktop.program = QStringLiteral(QUENNEL_PROGRAM_DIR);
    const QStringList names = movieNames(questionFile);
    QVERIFY(!names.isEmpty());
    // Each cue must be a .wav file that parses as wave data and lasts at least one second. Every
    // failure message names the file.
    for (const QString &name : names) {
        // The file the question's cue plays.
        const QString movie = narrationMovie(name);
        QVERIFY2(movie.endsWith(QLatin1String(".wav")), qPrintable(movie));
        const std::optional<double> seconds = waveSeconds(movie);
        QVERIFY2(seconds, qPrintable(movie));
        QVERIFY2(*seconds >= 1.0, qPrintable(movie + QStringLiteral(": %1 s").arg(*seconds)));
    }
}

QTEST_GUILESS_MAIN(TestNarration)
#include "test_narration.moc"
