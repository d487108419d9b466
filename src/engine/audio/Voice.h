#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/SoundClip.h"

namespace engine {

/// One playing of a clip. It ends when it runs out, or when whoever started it lets go of it.
struct Voice {
    std::shared_ptr<const SoundClip> clip;
    bool loop = false;
    bool paused = false;
    float volume = 1;
    float pitch = 1;
    double delay = 0;     ///< Seconds left before it starts.
    double position = 0;  ///< Seconds into the clip.
    std::uint64_t id = 0;

    bool finished() const { return !loop && position >= clip->length(); }
};

}  // namespace engine
