#pragma once

#include <QString>
#include <memory>

namespace quennel {

// Plays one narration movie at a time. The movie name "STOP" means silence.
class NarrationPlayer {
public:
    virtual ~NarrationPlayer() = default;
    virtual void setMovie(const QString &movie) = 0;
    virtual void play() = 0;
};

class NarrationPlayerFactory {
public:
    virtual ~NarrationPlayerFactory() = default;
    virtual std::unique_ptr<NarrationPlayer> create() = 0;
};

} // namespace quennel
