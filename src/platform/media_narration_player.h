#pragma once

#include "platform/narration_player.h"

namespace quennel {

// Narration players on Qt Multimedia.
class MediaPlayerFactory final : public NarrationPlayerFactory {
public:
    std::unique_ptr<NarrationPlayer> create() override;
};

} // namespace quennel
