#pragma once

#include <cstdint>
#include <initializer_list>

#include "kit/sound/Sound.h"

namespace art::sound {

Sound sine(float seconds, const Curve& hertz);
Sound saw(float seconds, const Curve& hertz);
Sound square(float seconds, const Curve& hertz);

/// Three saws out of tune with each other by the share `spread`.
Sound chorus(float seconds, const Curve& hertz, float spread = 0.006F);

/// A sine bent by another at `ratio` times its pitch; the more `depth`, the brighter.
Sound fm(float seconds, const Curve& hertz, float ratio, const Curve& depth);

/// White noise; different lengths or varieties give different noise.
Sound noise(float seconds, std::uint32_t variety = 0);

/// Lone clicks of random strength, `perSecond` on average.
Sound clicks(float seconds, const Curve& perSecond);

/// One of the ways in which a struck body rings.
struct Mode {
    float ratio;  ///< To the body's pitch.
    float level;
    float life;  ///< Share of the body's time.
};

Sound ringing(float seconds, float hertz, std::initializer_list<Mode> modes);

}  // namespace art::sound
