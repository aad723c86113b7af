#include "platform/media_narration_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace quennel {
namespace {

// One movie on a media player of its own, playing from its beginning.
class Playback {
public:
    explicit Playback(const QString &movie)
    {
        m_player.setAudioOutput(&m_output);
        m_player.setSource(QUrl::fromLocalFile(movie));
        m_player.play();
    }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

// Every movie gets a fresh media player and every stop destroys it. Stopping or re-sourcing a player that
// failed on its movie (a file it cannot decode, a folder) waits about a second inside GStreamer, while
// destroying one takes a millisecond in any state; a movie that cannot be decoded stays silent.
class MediaNarrationPlayer final : public NarrationPlayer {
public:
    void setMovie(const QString &movie) override
    {
        m_playback.reset();
        m_movie = movie == QLatin1String("STOP") ? QString() : movie;
    }

    void play() override
    {
        m_playback.reset();
        if (!m_movie.isEmpty())
            m_playback = std::make_unique<Playback>(m_movie);
    }

private:
    QString m_movie;
    std::unique_ptr<Playback> m_playback;
};

} // namespace

std::unique_ptr<NarrationPlayer> MediaPlayerFactory::create() { return std::make_unique<MediaNarrationPlayer>(); }

} // namespace quennel
