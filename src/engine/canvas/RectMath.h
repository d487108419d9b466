#pragma once

#include "engine/math/Math.h"

namespace engine {

inline glm::vec2 sizeOf(const Rect& rect) {
    return {rect.width, rect.height};
}

/// The point at `share` of the rectangle: (0, 0) is its lowest corner, (1, 1) its highest.
inline glm::vec2 pointIn(const Rect& rect, glm::vec2 share) {
    return glm::vec2(rect.x, rect.y) + sizeOf(rect) * share;
}

inline glm::vec2 centerOf(const Rect& rect) {
    return pointIn(rect, glm::vec2(0.5f));
}

inline Rect rectBetween(glm::vec2 low, glm::vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// A rectangle of `size` whose point at `share` lies on the same point of `frame`.
inline Rect alignIn(const Rect& frame, glm::vec2 size, glm::vec2 share) {
    const glm::vec2 low = pointIn(frame, share) - size * share;
    return rectBetween(low, low + size);
}

/// Has no area when the two don't meet.
inline Rect overlapOf(const Rect& a, const Rect& b) {
    const glm::vec2 low = glm::max(pointIn(a, {0, 0}), pointIn(b, {0, 0}));
    return rectBetween(low, glm::max(low, glm::min(pointIn(a, {1, 1}), pointIn(b, {1, 1}))));
}

}  // namespace engine
