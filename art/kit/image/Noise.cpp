/*
 * Makes repeatable randomness by hashing integers, with no stored state. `chance` hashes a number
 * and a seed, `chanceAt` does so for a lattice corner, and `noise` and `cells` build bumps and
 * scattered points from the corners round a point. `fractal` sums layers of `noise`.
 */
#include "kit/image/Noise.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace art::image {
namespace {

std::uint32_t scramble(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7feb352dU;
    bits = (bits ^ bits >> 15) * 0x846ca68bU;
    return bits ^ bits >> 16;
}

float chanceAt(glm::ivec2 corner, int seed, int period) {
    // Adding the period brings negative corners into range: with period 4, corner -1 becomes 3.
    if (period > 0) corner = (corner % period + period) % period;
    return chance(static_cast<int>(scramble(corner.x) + corner.y), seed);
}

}  // namespace

float chance(int n, int seed) {
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(scramble(scramble(seed + 0x9e3779b9U) + n) >> 8) / (1 << 24);
}

float noise(glm::vec2 point, int seed, int period) {
    const glm::ivec2 origin(glm::floor(point));
    const glm::vec2 t = glm::fract(point);
    const auto slope = [&](int x, int y) {
        const float angle = chanceAt(origin + glm::ivec2(x, y), seed, period) * 2 * std::numbers::pi_v<float>;
        return glm::dot(glm::vec2(std::cos(angle), std::sin(angle)), t - glm::vec2(x, y));
    };
    // This curve is flat at 0 and 1, so neighbouring squares join without a crease.
    const glm::vec2 eased = t * t * t * (t * (t * 6.f - 15.f) + 10.f);
    const float height =
        glm::mix(glm::mix(slope(0, 0), slope(1, 0), eased.x), glm::mix(slope(0, 1), slope(1, 1), eased.x), eased.y);
    // Unit slopes keep the height within half the square root of 2 either way, which this maps to
    // 0..1.
    return 0.5f + height / std::numbers::sqrt2_v<float>;
}

float fractal(glm::vec2 point, int octaves, int seed, int period) {
    float sum = 0;
    float weights = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int fineness = 1 << octave;
        // The period grows with the scale so that all layers repeat together: period 4 becomes 8
        // in the second layer.
        sum += noise(point * static_cast<float>(fineness), seed * 31 + octave, period * fineness) / fineness;
        weights += 1.f / fineness;
    }
    return sum / weights;
}

Cell cells(glm::vec2 point, int seed, int period) {
    constexpr float kFar = 9;
    Cell cell{.nearest = kFar};
    float second = kFar;
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 square = glm::ivec2(glm::floor(point)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        const auto roll = [&](int die) { return chanceAt(square, seed * 3 + die, period); };
        const float distance = glm::distance(point, glm::vec2(square) + glm::vec2(roll(0), roll(1)));
        // This must come before `nearest` changes: when 0.3 arrives and the nearest is 0.5, that
        // 0.5 becomes the second.
        second = std::min(second, std::max(distance, cell.nearest));
        if (distance < cell.nearest) cell = {.nearest = distance, .shade = roll(2)};
    }
    cell.border = second - cell.nearest;
    return cell;
}

}  // namespace art::image
