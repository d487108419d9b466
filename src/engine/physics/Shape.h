#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A box along the world's axes.
struct Bounds {
    glm::vec3 min;
    glm::vec3 max;

    glm::vec3 center() const { return (min + max) / 2.0f; }
    glm::vec3 size() const { return max - min; }
};

/// A collider's form in world units, along its object's axes: a box, or else every point within `radius` of a
/// segment, which makes a capsule or a sphere.
struct Shape {
    glm::vec3 boxHalfSize{0};
    glm::vec3 halfSegment{0};
    float radius = 0;

    bool isBox() const { return boxHalfSize != glm::vec3(0); }
};

}  // namespace engine
