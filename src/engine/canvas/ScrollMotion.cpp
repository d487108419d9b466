#include "engine/canvas/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kBrakingPastEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kVelocitySmoothing = 25;

constexpr float kPullHalving = 60;      ///< This far past an end, the content follows the finger at half its pace.
constexpr float kRestSpeed = 8;         ///< Units per second; content let go slower than this stops.
constexpr float kGlideSpeed = 250;      ///< Units per second; faster content takes a touch to stop it, not as a tap.
constexpr float kRestDistance = 0.25f;  ///< Units; content springing back this close to its end is there.

}  // namespace

bool ScrollMotion::isGliding() const {
    return !held && std::abs(velocity) > kGlideSpeed;
}

void ScrollMotion::jumpTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, range_);
    velocity = 0;
}

void ScrollMotion::grab() {
    held = true;
    velocity = draggedSinceStep = 0;
}

void ScrollMotion::drag(float distance) {
    const bool pullsFurther = overshoot() * distance > 0;
    if (pullsFurther) distance /= 1 + std::abs(overshoot()) / kPullHalving;
    offset_ += distance;
    draggedSinceStep += distance;
}

void ScrollMotion::step(float seconds) {
    if (seconds <= 0) return;
    if (held) {
        velocity = std::lerp(draggedSinceStep / seconds, velocity, std::exp(-kVelocitySmoothing * seconds));
        draggedSinceStep = 0;
        return;
    }

    velocity *= std::exp(-(overshoot() == 0 ? kFriction : kBrakingPastEnd) * seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    offset_ += velocity * seconds;

    const float left = overshoot() * std::exp(-kSpringBack * seconds);
    offset_ = std::clamp(offset_, 0.0f, range_) + (std::abs(left) < kRestDistance ? 0 : left);
}

float ScrollMotion::overshoot() const {
    return offset_ - std::clamp(offset_, 0.0f, range_);
}

}  // namespace engine
