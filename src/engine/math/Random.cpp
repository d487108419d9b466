/*
 * Turns one 64-bit state into repeatable numbers and evenly spread points; each draw moves that
 * state on, so the order and number of calls decide what later calls return.
 */
#include "engine/math/Random.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::real(float low, float high) {
    // The unit stops at 1 - 2^-24, so with the default bounds 1 never comes and chance(1) always
    // holds.
    const float unit = static_cast<float>(next() >> 40) * 0x1p-24f;  // A float holds 24 bits exactly.
    return low + (high - low) * unit;
}

float Random::realWithEnds(float low, float high) {
    // Dividing by the largest 24-bit value lets the unit reach 1.
    const float unit = static_cast<float>(next() >> 40) / 0xFFFFFFp0f;
    return low + (high - low) * unit;
}

int Random::whole(int low, int high) {
    // Takes no draw, so the sequence stays where it was.
    if (high <= low) return low;
    // Widened first, since the full int range has 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

glm::vec3 Random::onSphere() {
    // Equal slices of height cover equal areas of a sphere, so the poles don't crowd.
    const float height = real(-1, 1);
    const float angle = real(0, glm::two_pi<float>());
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

glm::vec3 Random::inSphere() {
    // Volume grows with the radius cubed; without the root, points would gather at the centre.
    const float radius = std::cbrt(real());
    return onSphere() * radius;
}

glm::vec2 Random::inCircle() {
    const float radius = std::sqrt(real());
    const float angle = real(0, glm::two_pi<float>());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
