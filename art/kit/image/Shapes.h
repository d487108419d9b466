#pragma once

#include <initializer_list>
#include <numbers>
#include <span>

#include "kit/image/Image.h"

/// Shapes are signed distances: negative inside, zero on the outline. The lesser of two is their union.
namespace art::image {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;  ///< Radians.

/// The point at `radius` from the origin, `turns` of a circle anticlockwise from +x.
glm::vec2 polar(float turns, float radius = 1);
/// The reverse: how far round a point lies, 0..1.
float turnsOf(glm::vec2 point);
/// Folds the plane like a kaleidoscope, so a shape drawn along +x shows `count` times round the origin.
glm::vec2 kaleidoscope(glm::vec2 point, int count);

float circle(glm::vec2 point, glm::vec2 centre, float radius);
/// A round-ended stroke whose radius changes from one end to the other.
float stroke(glm::vec2 point, glm::vec2 from, glm::vec2 to, float fromRadius, float toRadius);
float polygon(glm::vec2 point, std::span<const glm::vec2> corners);
/// The union of two shapes, with the creases filled in over about `blend` units.
float merge(float first, float second, float blend);

/// 0 at `from`, 1 at `to`, eased between and level beyond. `to` may be the smaller.
float ramp(float value, float from, float to);
/// How much of a pixel a shape covers, with an edge `softness` wide on either side of the outline.
float fill(float distance, float softness);
/// 1 at distance 0, dying away to about a third at `width`.
float bell(float distance, float width);

struct Stop {
    float at;
    Color color;
};
/// The colour at `value` along stops in rising order.
Color gradient(float value, std::initializer_list<Stop> stops);
/// A grey to be tinted by whoever draws it.
Color grey(float brightness, float alpha);

}  // namespace art::image
