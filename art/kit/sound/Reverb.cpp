/*
 * Builds the echoes of a room in two stages. Eight delay lines side by side each feed back into
 * themselves and add up to the decaying tail, then four short diffusers in a row blur it. The
 * input is lengthened with silence first, because both stages work within the length they are
 * given.
 */
#include "kit/sound/Reverb.h"

#include <array>
#include <cmath>

namespace art::sound {
namespace {

constexpr std::array kWallSeconds{0.0297F, 0.0331F, 0.0371F, 0.0411F, 0.0437F, 0.0483F, 0.0531F, 0.0593F};
constexpr std::array kDiffuserSeconds{0.0126F, 0.0077F, 0.0051F, 0.0017F};
constexpr float kTrebleKept = 0.55F;  ///< By each reflection.
constexpr float kLowestEcho = 160;    ///< Hertz; bass in a reverb is only mud.

/// Adds the echoes between two walls `gap` seconds apart.
void addReflections(const Sound& dry, float gap, float decaySeconds, Sound& wet) {
    // After `decaySeconds` the trips multiply to 0.001, or -60 dB: a gap of 0.05 s and a decay of
    // 1 s give 0.71 per trip, over 20 trips.
    const float feedback = std::pow(0.001F, gap / decaySeconds);
    // Evens out the power: a line's echoes sum to 1 / (1 - feedback²), and eight unrelated lines
    // add by power.
    const float gain = std::sqrt((1 - feedback * feedback) / kWallSeconds.size());
    std::vector<float> line(samplesIn(gap));
    float dulled = 0;
    for (std::size_t i = 0, head = 0; i < dry.samples.size(); ++i) {
        // The slot is read before it is overwritten, so it still holds what went in one gap ago.
        wet.samples[i] += gain * line[head];
        dulled += kTrebleKept * (line[head] - dulled);
        line[head] = dry.samples[i] + feedback * dulled;
        if (++head == line.size()) head = 0;
    }
}

/// Smears each echo into many without colouring the sound.
void diffuse(Sound& sound, float gap) {
    constexpr float kFeedback = 0.6F;
    std::vector<float> line(samplesIn(gap));
    std::size_t head = 0;
    for (float& sample : sound.samples) {
        // Feeding back and subtracting the same share makes an all-pass filter, which changes the
        // timing but not the balance of frequencies.
        const float fed = sample + kFeedback * line[head];
        sample = line[head] - kFeedback * fed;
        line[head] = fed;
        if (++head == line.size()) head = 0;
    }
}

}  // namespace

Sound reverberation(const Sound& dry, float seconds, float size) {
    Sound input = dry;
    input.samples.resize(dry.samples.size() + samplesIn(seconds));
    input = input.highPass(kLowestEcho);

    Sound wet{std::vector<float>(input.samples.size())};
    for (const float gap : kWallSeconds) addReflections(input, gap * size, seconds, wet);
    for (const float gap : kDiffuserSeconds) diffuse(wet, gap * size);
    return wet;
}

}  // namespace art::sound
