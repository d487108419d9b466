#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A smooth function through keyed values. Before the first key and after the last, the end values hold.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// False, with nothing changed, when a key already has this time.
    bool addKey(float time, float value);
    /// In order of time.
    const std::vector<Key>& keys() const { return keys_; }

    /// 0 for a curve with no keys.
    float evaluate(float time) const;

private:
    float slopeAt(std::size_t index) const;

    std::vector<Key> keys_;
};

}  // namespace engine
