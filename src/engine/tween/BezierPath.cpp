/*
 * Measures a chain of cubic curves at evenly spaced parameters into a table of running distances,
 * then looks a distance up in it to find the parameter to evaluate. Speed is therefore even to
 * within the straight lines between samples.
 */
#include "engine/tween/BezierPath.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 10;

}  // namespace

BezierPath::BezierPath(glm::vec3 start, std::span<const BezierSegment> segments)
    : start(start), segments(segments.begin(), segments.end()), lengths{0} {
    glm::vec3 previous = start;
    for (size_t sample = 1; sample <= segments.size() * kSamplesPerSegment; ++sample) {
        const glm::vec3 point = evaluate(static_cast<float>(sample) / kSamplesPerSegment);
        lengths.push_back(lengths.back() + glm::distance(previous, point));
        previous = point;
    }
}

glm::vec3 BezierPath::pointAt(float share) const {
    const float distance = std::max(share, 0.0f) * lengths.back();
    // Takes the first sample strictly beyond the distance, so samples of equal length can't make
    // the divisor below zero. There is none at the full length or past it, nor on an empty path.
    const auto after = std::ranges::upper_bound(lengths, distance);
    if (after == lengths.end()) return segments.empty() ? start : segments.back().end;

    const auto before = after - 1;
    // If lengths begins 0, 2, 6 and the distance is 3, this is 1 + (3 - 2) / (6 - 2) = 1.25, which
    // makes the parameter 0.125.
    const float sample = static_cast<float>(before - lengths.begin()) + (distance - *before) / (*after - *before);
    return evaluate(sample / kSamplesPerSegment);
}

glm::vec3 BezierPath::evaluate(float parameter) const {
    // The last sample's parameter equals the number of segments, so the index is held to the last
    // one and u becomes 1.
    const size_t index = std::min(static_cast<size_t>(parameter), segments.size() - 1);
    const BezierSegment& segment = segments[index];
    const glm::vec3 from = index == 0 ? start : segments[index - 1].end;
    const float u = parameter - static_cast<float>(index);
    const float v = 1 - u;
    return v * v * v * from + 3 * v * v * u * segment.firstControl + 3 * v * u * u * segment.secondControl +
           u * u * u * segment.end;
}

}  // namespace engine
