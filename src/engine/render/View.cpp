/*
 * Answers questions of direction and visibility from a camera's position and matrix.
 */
#include "engine/render/View.h"

#include <initializer_list>

namespace engine {

glm::vec3 View::towardsViewer(const glm::vec3& point) const {
    // A point at the camera itself has no direction, and normalizing zero would give NaN.
    return orthographic || point == position ? -forward : glm::normalize(position - point);
}

bool View::sees(const glm::vec3& centre, float radius) const {
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        for (const glm::vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // These planes aren't unit length, so the radius is scaled to match.
            if (glm::dot(plane, glm::vec4(centre, 1)) < -radius * glm::length(glm::vec3(plane))) return false;
        }
    }
    return true;
}

}  // namespace engine
