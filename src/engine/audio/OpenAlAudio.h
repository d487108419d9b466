#pragma once

#include <vector>

#include "engine/audio/AudioDriver.h"

namespace engine {

/// The machine's sound device, or silence when it has none.
std::unique_ptr<AudioDriver> openSpeakers();

/// Mixes into memory exactly what the speakers would get.
class LoopbackAudio : public AudioDriver {
public:
    static constexpr int kSampleRate = 44100;

    /// Throws StartupError when OpenAL can't mix into memory.
    static std::unique_ptr<LoopbackAudio> open();

    /// The next stretch of output, left and right interleaved. Full scale is 1.
    virtual std::vector<float> record(double seconds) = 0;
};

}  // namespace engine
