#pragma once

#include <glm/glm.hpp>

namespace engine {

/// One of the nine named points of a rectangle.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline glm::vec2 shareOf(Anchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return glm::vec2(column, row) / 2.0f;
}

/// A length for each side of a rectangle.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Edges all(float length) { return {length, length, length, length}; }
    bool operator==(const Edges&) const = default;
};

}  // namespace engine
