#pragma once

#include <cstdint>

#include "kit/sound/Sound.h"

/// The layers that effects are built from.
namespace art::sound {

/// The sharp front edge of an impact.
Sound crack(float seconds, float hertz);
/// The weight of an impact: a tone that drops to `hertz`.
Sound thump(float seconds, float hertz);
/// Struck metal.
Sound clang(float seconds, float hertz);
/// Struck wood or plastic.
Sound knock(float hertz);
/// A short electronic tone.
Sound beep(float seconds, const Curve& hertz);
/// Something passing through the air, loudest at the share `peakAt` of its time.
Sound whoosh(float seconds, const Curve& hertz, float peakAt = 0.4F);
/// A falling shell or a rising firework.
Sound whistle(float seconds, float from, float to);
/// Something wet, bursting.
Sound squelch(float seconds, float hertz);
/// A drop or a bubble.
Sound bubble(float seconds, float hertz);
/// A spark jumping, with a pitch that dives from `hertz`.
Sound zap(float seconds, float hertz);
/// An explosion: crack, fireball, thump and falling grit. Short and high is small.
Sound blast(float seconds, float hertz);

// Steady textures, to be shaped or looped.

Sound rumble(float seconds, float hertz, std::uint32_t variety = 0);
Sound crackle(float seconds, const Curve& perSecond, float hertz);
/// An electric arc.
Sound arc(float seconds, const Curve& hertz);
Sound fire(float seconds);
/// A rocket motor.
Sound jet(float seconds, const Curve& hertz);

/// `count` pieces at random pitches, thinning out and fading over `seconds`.
Sound scatter(Sound (*piece)(float seconds, float hertz), int count, float seconds, float lowHertz, float highHertz);

/// The two resonances of the mouth that tell vowels apart, in hertz.
struct Vowel {
    float first;
    float second;
};
constexpr Vowel kAh{800, 1250};
constexpr Vowel kEe{320, 2350};
constexpr Vowel kOh{500, 880};
constexpr Vowel kOo{340, 760};

/// A cartoon voice, sliding from one vowel to another.
Sound shout(float seconds, const Curve& hertz, Vowel from, Vowel to);

}  // namespace art::sound
