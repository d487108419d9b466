/*
 * Keeps keys sorted by time and joins them with cubic Hermite segments. Neighbouring segments
 * share the slope that `slopeAt` gives at their common key, so the curve has no corners.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) addKey(key.time, key.value);
}

bool Curve::addKey(float time, float value) {
    const auto place = std::ranges::lower_bound(keys_, time, {}, &Key::time);
    // Distinct, finite times keep the order valid and the divisions by time spans away from zero.
    if (!std::isfinite(time) || (place != keys_.end() && place->time == time)) return false;
    keys_.insert(place, {time, value});
    return true;
}

/// The mean of the slopes of the chords on either side.
float Curve::slopeAt(std::size_t index) const {
    const auto chord = [this](std::size_t from) {
        return (keys_[from + 1].value - keys_[from].value) / (keys_[from + 1].time - keys_[from].time);
    };
    // An end key has one chord. `evaluate` gets here only with two or more keys.
    if (index == 0) return chord(0);
    if (index + 1 == keys_.size()) return chord(index - 1);
    return (chord(index - 1) + chord(index)) / 2;
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    const std::size_t after = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    if (after == 0) return keys_.front().value;
    if (after == keys_.size()) return keys_.back().value;

    // A cubic Hermite segment.
    const Key& from = keys_[after - 1];
    const Key& to = keys_[after];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // For keys (0, 0), (1, 1) and (2, 0) the slopes at the first two are 1 and 0; time 0.5 gives
    // 0.5 + 0.125 = 0.625.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (slopeAt(after - 1) * rest - slopeAt(after) * t);
}

}  // namespace engine
