/*
 * Builds time curves as small functions that capture their settings by value, so they can be
 * copied, multiplied and kept after their makers return. `render` turns one into a value per
 * sample.
 */
#include "kit/sound/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/sound/Dice.h"

namespace art::sound {

// Rounds to the nearest sample: 0.08 seconds are 3528. `seconds` must not be negative, as the
// result is unsigned.
std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(std::llround(static_cast<double>(seconds) * kSampleRate));
}

Curve::Curve(double constant) : valueAt([constant](float) { return static_cast<float>(constant); }) {}

std::vector<float> Curve::render(std::size_t count) const {
    // Curves move slowly, so straight lines between sparse readings sound the same and cost far less.
    constexpr std::size_t kStride = 16;
    std::vector<float> values(count);
    float value = valueAt(0);
    for (std::size_t start = 0; start < count; start += kStride) {
        // Aiming from the running `value` at the next reading stops rounding errors from piling
        // up. The last reading may lie past `count`.
        const float step = (valueAt(static_cast<float>(start + kStride) / kSampleRate) - value) / kStride;
        for (std::size_t i = start; i < std::min(start + kStride, count); ++i) {
            values[i] = value;
            value += step;
        }
    }
    return values;
}

Curve operator*(const Curve& a, const Curve& b) {
    return Curve([a, b](float time) { return a(time) * b(time); });
}

// Needs at least one key, in order of time; before the first its value holds. Of two keys at the
// same time the later wins, which makes a jump.
Curve through(std::initializer_list<Key> keys) {
    return Curve([keys = std::vector(keys)](float time) {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::seconds);
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys.end()) return last.value;
        return std::lerp(last.value, next->value, (time - last.seconds) / (next->seconds - last.seconds));
    });
}

// Equal times give equal ratios: 200 to 800 passes 400 halfway. Both ends must be nonzero and of
// one sign.
Curve glide(float from, float to, float seconds) {
    return Curve([=](float time) { return from * std::pow(to / from, std::min(time / seconds, 1.0F)); });
}

Curve settle(float from, float to, float seconds) {
    return Curve([=](float time) { return to + (from - to) * std::exp(-time / seconds); });
}

Curve wobble(float hertz, float depth) {
    return Curve([=](float time) { return 1 + depth * std::sin(2 * std::numbers::pi_v<float> * hertz * time); });
}

Curve jitter(float hertz, float low, float high) {
    return Curve([=](float time) {
        // The seed comes from the time slot, so rereading a moment gives the same value. Adding
        // the rate sets jitters of different rates apart.
        return Dice(static_cast<std::uint32_t>(time * hertz) + static_cast<std::uint32_t>(hertz * 1000))
            .between(low, high);
    });
}

}  // namespace art::sound
