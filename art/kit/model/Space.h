#pragma once

#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Models use the game's axes: x right, y up, z forward. Angles are degrees.
namespace art::model {

using glm::vec2;
using glm::vec3;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr vec3 kRight{1, 0, 0};
constexpr vec3 kUp{0, 1, 0};
constexpr vec3 kForward{0, 0, 1};

/// About z, then x, then y. Positive x tips the top forward, y turns to the right, z tips the top to the left.
inline glm::quat rotation(vec3 degrees) {
    const vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

/// A sine with a period of 1.
inline float wave(float phase) {
    return std::sin(phase * kTurn);
}

/// The same place on the other side of the plane x = 0.
constexpr vec3 mirrorPoint(vec3 point) {
    return {-point.x, point.y, point.z};
}

constexpr vec3 mirrorAngles(vec3 degrees) {
    return {degrees.x, -degrees.y, -degrees.z};
}

/// Some unit vector at right angles to a unit vector.
inline vec3 perpendicular(vec3 direction) {
    return glm::normalize(glm::cross(std::abs(direction.x) < 0.9f ? kRight : kUp, direction));
}

}  // namespace art::model
