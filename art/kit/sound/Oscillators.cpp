/*
 * Makes the raw material of sounds: periodic waves, noise, random clicks and the ringing of struck
 * bodies. The periodic waves run through one loop that tracks the phase and asks a wave function
 * for each sample. Saws are the base of the square and the chorus, while sines make up the bent
 * tones and the ringing.
 */
#include "kit/sound/Oscillators.h"

#include <cmath>
#include <numbers>

#include "kit/sound/Dice.h"

namespace art::sound {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Samples `wave(phase, step)`; both are in cycles, and the phase is below 1.
template <typename Wave>
Sound oscillate(float seconds, const Curve& hertz, Wave wave, double phase = 0) {
    // The buffer first holds the pitch at each sample, and the loop then replaces each pitch with
    // the wave's value.
    Sound sound{hertz.render(samplesIn(seconds))};
    for (float& sample : sound.samples) {
        const float step = sample / kSampleRate;
        sample = wave(static_cast<float>(phase), step);
        phase += step;
        // One subtraction is enough while the pitch stays below the sample rate.
        if (phase >= 1) phase -= 1;
    }
    return sound;
}

/// A ramp whose jump is rounded off over two samples, so that high notes do not alias.
float sawWave(float phase, float step) {
    // Only the samples within one step of the jump change. With a step of 0.1, phase 0 gives -1 +
    // 1 = 0, and phase 0.95 gives 0.9 - 0.25 = 0.65.
    const float after = std::max(0.0F, 1 - phase / step);
    const float before = std::max(0.0F, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

}  // namespace

Sound sine(float seconds, const Curve& hertz) {
    return oscillate(seconds, hertz, [](float phase, float) { return std::sin(kTurn * phase); });
}

Sound saw(float seconds, const Curve& hertz) {
    return oscillate(seconds, hertz, sawWave);
}

Sound square(float seconds, const Curve& hertz) {
    return oscillate(seconds, hertz, [](float phase, float step) {
        // The ramps of two saws half a cycle apart cancel out, which leaves -1 in the first half
        // and 1 in the second, with both jumps rounded.
        return sawWave(phase, step) - sawWave(phase < 0.5F ? phase + 0.5F : phase - 0.5F, step);
    });
}

Sound chorus(float seconds, const Curve& hertz, float spread) {
    Sound sound = saw(seconds, hertz);
    // The side voices start at other phases, so the three jumps do not coincide at the start.
    sound.add(oscillate(seconds, hertz * (1 + spread), sawWave, 0.21), 0.6F);
    sound.add(oscillate(seconds, hertz * (1 - 0.8F * spread), sawWave, 0.87), 0.6F);
    return sound;
}

Sound fm(float seconds, const Curve& hertz, float ratio, const Curve& depth) {
    const Sound bend = sine(seconds, hertz * ratio).shaped(depth);
    auto next = bend.samples.begin();
    // This relies on `oscillate` calling the wave once per sample, in order; `bend` has just as
    // many samples.
    return oscillate(seconds, hertz, [&next](float phase, float) { return std::sin(kTurn * phase + *next++); });
}

Sound noise(float seconds, std::uint32_t variety) {
    constexpr std::uint32_t kSpread = 0x27D4EB2DU;
    Sound sound{std::vector<float>(samplesIn(seconds))};
    Dice dice(sound.samples.size() + variety * kSpread);
    for (float& sample : sound.samples) sample = dice.between(-1, 1);
    return sound;
}

Sound clicks(float seconds, const Curve& perSecond) {
    Sound sound{perSecond.render(samplesIn(seconds))};
    Dice dice(sound.samples.size() + 1);
    // The chance of a click at each sample is the wanted rate over the sample rate.
    for (float& sample : sound.samples) sample = dice.between(0, kSampleRate) < sample ? dice.between(-1, 1) : 0;
    return sound;
}

Sound ringing(float seconds, float hertz, std::initializer_list<Mode> modes) {
    constexpr float kHighestHeard = 16000;
    Sound sound;
    for (const Mode& mode : modes) {
        // A mode this high is left out: at 5000 Hz, a ratio of 4 would ring at 20000.
        if (hertz * mode.ratio > kHighestHeard) continue;
        sound.add(sine(seconds * mode.life, hertz * mode.ratio).struck(), mode.level);
    }
    return sound;
}

}  // namespace art::sound
