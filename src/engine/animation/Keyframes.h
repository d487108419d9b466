#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace engine {

/// A value that runs from key to key without overshooting, and holds still before the first and after the last.
template <class Value>
class Keyframes {
public:
    struct Key {
        float time;
        Value value;
    };

    /// At least one key, in order of time.
    Keyframes(std::initializer_list<Key> keys) : keys(keys) {}

    float endTime() const { return keys.back().time; }

    /// In straight lines.
    Value at(float time) const {
        return blend(time, [](float t) { return t; });
    }
    /// Coming to rest at each key.
    Value easedAt(float time) const {
        return blend(time, [](float t) { return t * t * (3 - 2 * t); });
    }

private:
    Value blend(float time, auto pace) const {
        const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys.end()) return last.value;
        return last.value + (next->value - last.value) * pace((time - last.time) / (next->time - last.time));
    }

    std::vector<Key> keys;
};

}  // namespace engine
