/*
 * Stateless geometry and colour helpers for painters. Distances from `circle`, `stroke` and
 * `polygon` can be joined by `merge`, then turned into coverage by `fill` or a glow by `bell`,
 * while `gradient` maps a value to a colour.
 */
#include "kit/image/Shapes.h"

#include <cmath>

namespace art::image {

glm::vec2 polar(float turns, float radius) {
    return glm::vec2(std::cos(turns * kTurn), std::sin(turns * kTurn)) * radius;
}

float turnsOf(glm::vec2 point) {
    // `atan2` yields -0.5..0.5 turns, and `fract` lifts the negative half: -0.25 becomes 0.75.
    return glm::fract(std::atan2(point.y, point.x) / kTurn);
}

glm::vec2 kaleidoscope(glm::vec2 point, int count) {
    const float sector = turnsOf(point) * count;
    // Keeps only the angle to the nearest spoke, mirrored: with count 4, 0.3 turns is sector 1.2
    // and lands at 0.05 turns.
    return polar(std::abs(sector - std::round(sector)) / count, glm::length(point));
}

float circle(glm::vec2 point, glm::vec2 centre, float radius) {
    return glm::distance(point, centre) - radius;
}

float stroke(glm::vec2 point, glm::vec2 from, glm::vec2 to, float fromRadius, float toRadius) {
    const glm::vec2 line = to - from;
    // The two ends must differ, since this divides by the squared length. The clamp is what rounds
    // the ends.
    const float along = glm::clamp(glm::dot(point - from, line) / glm::dot(line, line), 0.f, 1.f);
    return circle(point, from + line * along, glm::mix(fromRadius, toRadius, along));
}

float polygon(glm::vec2 point, std::span<const glm::vec2> corners) {
    float distance = glm::distance(point, corners.front());
    bool inside = false;
    glm::vec2 from = corners.back();
    for (const glm::vec2& to : corners) {
        distance = std::min(distance, stroke(point, from, to, 0, 0));
        // An odd number of edges crossed to the right means inside. Using `>` for both ends counts
        // a corner on the row consistently and skips level edges, which would divide by zero
        // below.
        const bool spansRow = (from.y > point.y) != (to.y > point.y);
        if (spansRow && point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
        from = to;
    }
    return inside ? -distance : distance;
}

float merge(float first, float second, float blend) {
    // `blend` must be above 0. The dip is deepest, blend / 4, where the distances are equal, and
    // gone once they differ by `blend`.
    const float overlap = std::max(blend - std::abs(first - second), 0.f) / blend;
    return std::min(first, second) - overlap * overlap * blend / 4;
}

float ramp(float value, float from, float to) {
    // If `to` is the smaller, both differences change sign and t still runs from 0 to 1; `fill`
    // relies on this.
    const float t = glm::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

float fill(float distance, float softness) {
    return ramp(distance, softness, -softness);
}

float bell(float distance, float width) {
    return std::exp(-distance * distance / (width * width));
}

Color gradient(float value, std::initializer_list<Stop> stops) {
    Stop below = *stops.begin();
    if (value <= below.at) return below.color;
    for (const Stop& above : stops) {
        // Two stops at the same place make a hard step: no value falls between them, so the
        // division never sees a zero width.
        if (value < above.at) return glm::mix(below.color, above.color, (value - below.at) / (above.at - below.at));
        below = above;
    }
    return below.color;
}

Color grey(float brightness, float alpha) {
    return {glm::vec3(brightness), alpha};
}

}  // namespace art::image
