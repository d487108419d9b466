#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

inline const glm::vec3 kRight{1, 0, 0};
inline const glm::vec3 kUp{0, 1, 0};
inline const glm::vec3 kForward{0, 0, 1};
inline const glm::quat kNoRotation{1, 0, 0, 0};

/// Red, green, blue and opacity, each from 0 to 1.
using Color = glm::vec4;

inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};

/// The colour written 0xRRGGBB.
Color rgb(unsigned hex, float alpha = 1);
Color withAlpha(Color color, float alpha);

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    /// Takes (x, y) as the corner with the lowest coordinates; the far edges are outside.
    bool contains(glm::vec2 point) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  ///< Unit length.

    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

/// Turns about z, then x, then y.
glm::quat fromEuler(glm::vec3 degrees);
/// Each angle is in [0, 360).
glm::vec3 toEuler(glm::quat rotation);
/// Turns +z onto `forward`. No turn for a zero vector.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = kUp);

/// The unit vector, or zero for a vector too short to have a direction.
glm::vec3 directionOf(glm::vec3 vector);
/// From 0 to 180; 0 when either vector has no direction.
float angleBetween(glm::vec3 a, glm::vec3 b);

float clamp01(float value);
/// Blends from `a` to `b`; `t` is clamped to [0, 1].
template <class T>
T lerp(const T& a, const T& b, float t) {
    return a + (b - a) * clamp01(t);
}
glm::quat slerp(glm::quat a, glm::quat b, float t);
/// Blends component by component, then normalises: not at an even angular pace. `t` is clamped to [0, 1].
glm::quat nlerp(glm::quat a, glm::quat b, float t);
/// Where `value` lies between `a` and `b`, clamped to [0, 1]; 0 when they are equal.
float inverseLerp(float a, float b, float value);
float moveTowards(float from, float to, float maxStep);

// Whole-number arithmetic with the cases that C++ leaves undefined given a meaning.

/// 0 for a zero divisor.
int divide(int dividend, int divisor);
/// The dividend for a zero divisor.
int remainder(int dividend, int divisor);
/// Cuts toward zero and saturates; NaN gives 0.
int toInt(double value);
/// Halves go to the even neighbour.
int roundToInt(double value);

}  // namespace engine
