/*
 * Holds the treatments that recipes chain together: envelopes, filters, saturation, repeats, rooms
 * and loops. Most build a new sound and leave their own as it was, while `add` changes its sound
 * in place and underlies repeating, rooms and mixing. Envelopes multiply the samples by a gain
 * curve, and the three filters share one routine that computes low, band and high together.
 */
#include "kit/sound/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include "kit/sound/Reverb.h"

namespace art::sound {
namespace {

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable however fast its cut-off moves.
Sound filtered(Sound sound, Pass pass, const Curve& hertz, float sharpness) {
    // The tangent below shoots up to infinity at half the sample rate, so the cut-off stops short
    // of it.
    constexpr float kHighestCutOff = 0.45F * kSampleRate;
    // Keeps the filter's memory from fading into denormal numbers during silence, which many
    // processors handle slowly.
    constexpr float kAboveDenormals = 1e-18F;
    const Curve warped([&](float time) {
        return std::tan(std::numbers::pi_v<float> * std::min(hertz(time), kHighestCutOff) / kSampleRate);
    });
    const std::vector<float> gains = warped.render(sound.samples.size());
    const float damping = 1 / sharpness;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < gains.size(); ++i) {
        const float gain = gains[i];
        const float scale = 1 / (1 + gain * (gain + damping));
        // Solves for the high output with this sample's feedback already counted in, so there is
        // no delay in the loop. The states must still be those of the sample before, which is why
        // they are updated last.
        const float high = (sound.samples[i] + kAboveDenormals - (damping + gain) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        // The damping brings the band's gain at its centre to 1, whatever the sharpness.
        sound.samples[i] = pass == Pass::Low ? low : pass == Pass::High ? high : band * damping;
    }
    return sound;
}

/// 1 for stretches that are the same, 0 for unrelated ones.
float likeness(const float* a, const float* b, std::size_t count) {
    // The tiny start value keeps silence from dividing zero by zero, and two silent stretches
    // count as alike. Being a double, it also makes the sum run in double precision.
    const auto dot = [count](const float* x, const float* y) { return std::inner_product(x, x + count, y, 1e-12); };
    return static_cast<float>(std::max(0.0, dot(a, b) / std::sqrt(dot(a, a) * dot(b, b))));
}

}  // namespace

float Sound::seconds() const {
    return static_cast<float>(samples.size()) / kSampleRate;
}

float Sound::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

void Sound::add(const Sound& other, float gain, float atSeconds) {
    const std::size_t start = samplesIn(atSeconds);
    // The sound never shrinks, and any gap before `start` is filled with silence.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += gain * other.samples[i];
}

Sound Sound::shaped(const Curve& gain) const {
    Sound result{gain.render(samples.size())};
    for (std::size_t i = 0; i < samples.size(); ++i) result.samples[i] *= samples[i];
    return result;
}

Sound Sound::struck(float attack) const {
    return shaped(Curve([attack, length = seconds()](float time) {
        const float share = time / length;
        // The exponential alone would stop at 0.018, so the last factor brings it to 0. Halfway
        // through, the gain is 0.135 * 0.75, about 0.1.
        return std::min(time / attack, 1.0F) * std::exp(-4 * share) * (1 - share * share);
    }));
}

Sound Sound::held(float attack, float release) const {
    return shaped(Curve([=, length = seconds()](float time) {
        const float left = std::clamp((length - time) / release, 0.0F, 1.0F);
        // Squaring makes the fade-out gentle at its end: halfway through the release the gain is
        // 0.25.
        return std::min(time / attack, 1.0F) * left * left;
    }));
}

Sound Sound::swelled(float peakAt) const {
    const Curve ramp = through({{0, 0}, {peakAt * seconds(), 1}, {seconds(), 0}});
    // Squaring keeps 0 and 1 as they are and lowers what lies between.
    return shaped(ramp * ramp);
}

Sound Sound::lowPass(const Curve& hertz, float sharpness) const {
    return filtered(*this, Pass::Low, hertz, sharpness);
}

Sound Sound::highPass(const Curve& hertz, float sharpness) const {
    return filtered(*this, Pass::High, hertz, sharpness);
}

Sound Sound::bandPass(const Curve& hertz, float sharpness) const {
    return filtered(*this, Pass::Band, hertz, sharpness);
}

Sound Sound::driven(float amount) const {
    Sound result = *this;
    // Dividing by the peak makes `amount` independent of the sound's level. The loudest sample
    // ends at 0.71 for an amount of 1 and at 0.995 for 10, never above 1.
    const float gain = amount / peak();
    for (float& sample : result.samples) sample = gain * sample / std::sqrt(1 + gain * sample * gain * sample);
    return result;
}

Sound Sound::reversed() const {
    return {{samples.rbegin(), samples.rend()}};
}

Sound Sound::repeated(int times, float period, float gain) const {
    Sound result;
    for (int i = 0; i < times; ++i) result.add(*this, std::pow(gain, i), period * i);
    return result;
}

Sound Sound::inRoom(float seconds, float wet) const {
    Sound result = *this;
    // The result is longer than the original by the room's tail.
    result.add(reverberation(*this, seconds), wet);
    return result;
}

Sound Sound::looped(float seconds) const {
    const std::size_t length = samplesIn(seconds);
    // Half of `kLoopLead`, 0.15 s, serves the cross-fade. The check asks for just that much, so
    // the other half, in which filters settle, is up to the caller.
    const std::size_t fade = samplesIn(kLoopLead / 2);
    if (samples.size() < length + fade) throw std::invalid_argument("The sound is too short for its loop");

    // The end of the loop turns into what came just before its start.
    Sound loop{{samples.end() - length, samples.end()}};
    const float* before = &samples[samples.size() - length - fade];
    float* end = &loop.samples[length - fade];
    const float alike = likeness(before, end, fade);
    for (std::size_t i = 0; i < fade; ++i) {
        // At the last step `in` is 1, so the loop ends on the very sample that came before its
        // first one, and the seam runs on as in the original.
        const float in = static_cast<float>(i + 1) / fade;
        const float out = 1 - in;
        // Keeps the level even through the fade. In the middle, like stretches are divided by 1,
        // but unrelated ones, which partly cancel, by 0.71.
        end[i] = (out * end[i] + in * before[i]) / std::sqrt(out * out + in * in + 2 * alike * out * in);
    }
    return loop;
}

Sound Sound::wrapped(float seconds) const {
    Sound loop{std::vector<float>(samplesIn(seconds))};
    // A sound longer than several loops goes round as often as needed, and a shorter one leaves
    // silence at the end.
    for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
    return loop;
}

Sound mix(std::initializer_list<Layer> layers) {
    Sound result;
    // Each layer is scaled by its own peak before adding, so the sum can exceed the peaks asked
    // for.
    for (const Layer& layer : layers) result.add(layer.sound, layer.peak / layer.sound.peak(), layer.delay);
    return result;
}

}  // namespace art::sound
