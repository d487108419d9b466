#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

/// A seeded source that gives the same numbers on every platform, which the standard distributions don't promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `low` to `high`, which may come in either order.
    float real(float low = 0, float high = 1);
    /// From `low` to `high`, either of which can come.
    float realWithEnds(float low = 0, float high = 1);
    /// From `low` to `high`, both included; `low` when `high` is below it.
    int whole(int low, int high);
    /// From 0 up to but not including `count`; 0 when `count` is 0.
    int index(std::size_t count) { return whole(0, static_cast<int>(count) - 1); }
    bool chance(float probability) { return real() < probability; }
    glm::vec3 onSphere();
    glm::vec3 inSphere();
    glm::vec2 inCircle();

private:
    std::uint64_t next();

    std::uint64_t state;
};

/// For whatever can change the outcome of a battle.
Random& rulesRandom();
/// For whatever only shows or sounds, so that looks never disturb the rules.
Random& looksRandom();

}  // namespace engine
