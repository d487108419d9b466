/*
 * Provides the colour, rotation, blending and whole-number helpers declared in the header.
 * Rotations share one convention, so `toEuler` undoes the turn order of `fromEuler`. Inputs
 * without a clear answer, such as zero vectors and zero divisors, get fixed results.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float kShortestLength = 1e-5f;
/// The cosine beyond which two directions count as parallel.
constexpr float kParallel = 0.999999f;

}  // namespace

Color rgb(unsigned hex, float alpha) {
    // 0xFF8000 gives 1, 128 / 255 = 0.502 and 0.
    return {glm::vec3(hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF) / 255.0f, alpha};
}

Color withAlpha(Color color, float alpha) {
    return {glm::vec3(color), alpha};
}

bool Rect::contains(glm::vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

glm::quat fromEuler(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    // The rightmost factor turns first.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

glm::vec3 toEuler(glm::quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the value just past 1, where `asin` gives NaN.
    const float sinPitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
    glm::vec3 angles{std::asin(sinPitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    if (std::abs(sinPitch) > kParallel) {  // Straight up or down, yaw and roll are one turn.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
        angles.z = 0;
    }
    // Adding 360 before the remainder matters: a tiny negative angle rounds to 360 and then
    // becomes 0, whereas `mod` alone could return 360 itself.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up) {
    forward = directionOf(forward);
    if (forward == glm::vec3(0)) return kNoRotation;
    // An `up` along `forward` leaves the roll open and the cross product near zero, so the world
    // axis that is surely not parallel to `forward` steps in.
    if (glm::length(glm::cross(up, forward)) < kShortestLength) up = std::abs(forward.z) < 0.5f ? kForward : kUp;
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

glm::vec3 directionOf(glm::vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestLength ? vector / length : glm::vec3(0);
}

float angleBetween(glm::vec3 a, glm::vec3 b) {
    a = directionOf(a);
    b = directionOf(b);
    if (a == glm::vec3(0) || b == glm::vec3(0)) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

glm::quat slerp(glm::quat a, glm::quat b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

glm::quat nlerp(glm::quat a, glm::quat b, float t) {
    t = clamp01(t);
    return glm::normalize(a * (1 - t) + b * t);
}

float inverseLerp(float a, float b, float value) {
    // Also works downwards: 4 between 10 and 0 gives -6 / -10 = 0.6.
    return a == b ? 0 : clamp01((value - a) / (b - a));
}

float moveTowards(float from, float to, float maxStep) {
    // Lands exactly on `to` instead of overshooting: from 0 to 10 in steps of 3 gives 3, 6, 9, 10.
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

int divide(int dividend, int divisor) {
    // In 64 bits the lowest int divided by -1 does not overflow; the cast then wraps it back to
    // the lowest int.
    return divisor == 0 ? 0 : static_cast<int>(std::int64_t{dividend} / divisor);
}

int remainder(int dividend, int divisor) {
    return divisor == 0 ? dividend : static_cast<int>(std::int64_t{dividend} % divisor);
}

int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is caught first because `clamp` would let it through. Clamping before the cast matters,
    // as casting an out-of-range double is undefined: 3e9 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int roundToInt(double value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return toInt(std::nearbyint(value));
}

}  // namespace engine
