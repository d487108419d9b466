#pragma once

#include <vector>

#include "engine/audio/AudioDriver.h"

namespace engine {

/// Moves the voices along on the engine's clock and picks those that are heard.
class Mixer {
public:
    /// More copies of one clip at once only add noise.
    static constexpr int kVoicesPerClip = 4;

    explicit Mixer(AudioDriver& output) : driver(output) {}
    ~Mixer() { silence(); }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// The voice is first heard at the end of this frame, with whatever settings it has by then.
    std::shared_ptr<Voice> start(Voice voice);

    /// At the start of a frame. Sound runs on real time: it neither slows nor stops with the time scale.
    void advance(double realSeconds);
    /// At the end of a frame.
    void submit();
    /// Nothing is heard until the next submit(), when every voice goes on from where it was.
    void silence() { driver.sound({}); }

private:
    struct Entry {
        std::weak_ptr<Voice> voice;
        bool crowdedOut = false;
    };

    AudioDriver& driver;
    std::vector<Entry> entries;  ///< Oldest first.
    std::uint64_t lastId = 0;
};

/// The running engine's mixer.
Mixer& mixer();

}  // namespace engine
