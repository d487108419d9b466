#pragma once

#include <span>

#include "engine/audio/Voice.h"

namespace engine {

/// Makes voices heard. It has no say in what is playing, so the game runs the same with any driver.
class AudioDriver {
public:
    static constexpr size_t kChannels = 32;

    virtual ~AudioDriver() = default;

    /// From now on exactly these voices sound, at most kChannels of them. One that wasn't among them the last time
    /// starts at its position.
    virtual void sound(std::span<const Voice* const> voices) = 0;
};

class SilentAudio : public AudioDriver {
public:
    void sound(std::span<const Voice* const> /*voices*/) override {}
};

}  // namespace engine
