// What a page change costs the narration player: stop the movie playing, then play the next one, for a file
// the player decodes, one it cannot decode, an empty one, a folder with a movie's name and a missing file.
// Between two changes the player runs for a while, as it does between two clicks, so a movie that fails has
// failed by the time the next change stops it.

#include "platform/media_narration_player.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

using namespace quennel;

namespace {

enum class Movie { Wave, Undecodable, Empty, Folder, Missing };

// One second of silence as 16-bit mono PCM.
QByteArray silentWave()
{
    constexpr quint32 rate = 16000;
    constexpr quint32 dataBytes = rate * 2;
    QByteArray wave;
    const auto add32 = [&wave](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wave.append(bytes, 4);
    };
    const auto add16 = [&wave](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        wave.append(bytes, 2);
    };
    wave.append("RIFF");
    add32(36 + dataBytes);
    wave.append("WAVEfmt ");
    add32(16);
    add16(1); // PCM
    add16(1); // mono
    add32(rate);
    add32(rate * 2);
    add16(2);
    add16(16);
    wave.append("data");
    add32(dataBytes);
    wave.append(QByteArray(dataBytes, '\0'));
    return wave;
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(10);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QString moviePath(const QTemporaryDir &folder, Movie movie)
{
    const auto write = [&folder](const char *name, const QByteArray &bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return file.fileName();
    };
    switch (movie) {
    case Movie::Wave: return write("gbs_S1.wav", silentWave());
    case Movie::Undecodable: return write("gbs_S1.swf", randomBytes(20000));
    case Movie::Empty: return write("gbs_S1.wav", {});
    case Movie::Folder:
        QDir(folder.path()).mkdir(QStringLiteral("gbs_S1.wav"));
        return folder.filePath(QStringLiteral("gbs_S1.wav"));
    case Movie::Missing: return folder.filePath(QStringLiteral("gbs_S1.swf"));
    }
    return {};
}

void runEvents(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_StopThenPlay(benchmark::State &state, Movie movie)
{
    QTemporaryDir folder;
    const QString path = moviePath(folder, movie);
    MediaPlayerFactory players;
    const std::unique_ptr<NarrationPlayer> player = players.create();
    player->setMovie(path);
    player->play();
    for (auto _ : state) {
        state.PauseTiming();
        runEvents(100);
        state.ResumeTiming();
        player->setMovie(QStringLiteral("STOP"));
        player->play();
        player->setMovie(path);
        player->play();
    }
}
BENCHMARK_CAPTURE(BM_StopThenPlay, wave, Movie::Wave)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_StopThenPlay, undecodable, Movie::Undecodable)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_StopThenPlay, empty, Movie::Empty)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_StopThenPlay, folder, Movie::Folder)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_StopThenPlay, missing, Movie::Missing)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
