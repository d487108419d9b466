#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace art::sound {

constexpr int kSampleRate = 44100;

std::size_t samplesIn(float seconds);

/// A value that changes over time: a pitch, a cut-off or an envelope. A plain number is a level curve.
class Curve {
public:
    Curve(double constant);
    explicit Curve(std::function<float(float seconds)> valueAt) : valueAt(std::move(valueAt)) {}

    float operator()(float seconds) const { return valueAt(seconds); }

    /// One value for each of `count` samples.
    std::vector<float> render(std::size_t count) const;

private:
    std::function<float(float)> valueAt;
};

Curve operator*(const Curve& a, const Curve& b);

struct Key {
    float seconds;
    float value;
};

/// Straight lines through the keys; level after the last.
Curve through(std::initializer_list<Key> keys);

/// An even slide, as the ear hears it, between two frequencies; level afterwards.
Curve glide(float from, float to, float seconds);

/// Leaves `from` fast and eases into `to`; about two thirds of the way after `seconds`.
Curve settle(float from, float to, float seconds);

/// Swings about 1 by `depth`: multiply a pitch by it for vibrato, a level for tremolo.
Curve wobble(float hertz, float depth);

/// Jumps to a new random value between `low` and `high`, `hertz` times a second.
Curve jitter(float hertz, float low, float high);

}  // namespace art::sound
