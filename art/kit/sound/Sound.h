#pragma once

#include <initializer_list>
#include <vector>

#include "kit/sound/Curve.h"

namespace art::sound {

/// One channel of samples. Each treatment answers a new sound, so a recipe reads as a chain.
struct Sound {
    static constexpr float kFlat = 0.707F;  ///< The sharpness of a filter that does not ring.

    std::vector<float> samples;

    float seconds() const;
    float peak() const;

    /// Mixes `other` in, growing as needed.
    void add(const Sound& other, float gain = 1, float atSeconds = 0);

    Sound shaped(const Curve& gain) const;
    /// Struck: up within `attack` seconds, then dying away to nothing at the end.
    Sound struck(float attack = 0.001F) const;
    /// Held: fades in over `attack` seconds and out over the last `release`.
    Sound held(float attack, float release) const;
    /// Grows until `peakAt`, a share of the length, and shrinks again.
    Sound swelled(float peakAt) const;

    Sound lowPass(const Curve& hertz, float sharpness = kFlat) const;
    Sound highPass(const Curve& hertz, float sharpness = kFlat) const;
    Sound bandPass(const Curve& hertz, float sharpness = 1) const;

    /// Saturated: 1 is warm, 10 is fuzz.
    Sound driven(float amount) const;
    Sound reversed() const;
    /// Played `times` times, `period` seconds apart, each `gain` times as loud as the one before.
    Sound repeated(int times, float period, float gain = 1) const;
    /// With a room around it whose tail lasts `seconds`.
    Sound inRoom(float seconds, float wet = 0.25F) const;

    /// A seamless loop from the end of a steady sound, which must be at least `kLoopLead` longer.
    Sound looped(float seconds) const;
    /// A seamless loop of separate events: what rings past the end comes round to the start.
    Sound wrapped(float seconds) const;
};

constexpr float kLoopLead = 0.3F;  ///< Seconds for filters to settle and for the cross-fade.

struct Layer {
    Sound sound;
    float peak = 1;   ///< The layer is scaled to this, whatever its own level.
    float delay = 0;  ///< Seconds.
};

Sound mix(std::initializer_list<Layer> layers);

}  // namespace art::sound
