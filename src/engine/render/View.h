#pragma once

#include <glm/glm.hpp>

namespace engine {

/// What a camera sees in one frame. Everything is in world space.
struct View {
    glm::mat4 viewProjection;
    glm::vec3 position;
    glm::vec3 right;
    glm::vec3 up;
    glm::vec3 forward;
    bool orthographic = true;

    /// The unit direction from `point` to the viewer.
    glm::vec3 towardsViewer(const glm::vec3& point) const;

    /// How far in front of the camera `point` lies.
    float depthOf(const glm::vec3& point) const { return glm::dot(point - position, forward); }

    /// False when the ball is surely out of sight.
    bool sees(const glm::vec3& centre, float radius) const;
};

}  // namespace engine
