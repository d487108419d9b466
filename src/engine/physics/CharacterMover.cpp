#include "engine/physics/CharacterMover.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/Space.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kMostStrides = 64;  ///< However far one move goes, it takes no more strides than this.
/// A surface whose normal rises more than this (45 degrees) can be stood on.
constexpr float kFloorRise = 0.7f;

}  // namespace

void CharacterMover::move(glm::vec3 offset) {
    if (!isRunning()) return;
    physics().admitNewcomers();
    const ColliderProxy& self = *ColliderProxy::of(*this);
    const Bounds start = bounds();

    std::vector<const ColliderProxy*> obstacles;
    const Bounds swept{start.min + glm::min(offset, 0.0f), start.max + glm::max(offset, 0.0f)};
    physics().space().visitSolids(swept, [&](const ColliderProxy& other) {
        if (other.role() == Role::Scenery && self.canMeet(other)) obstacles.push_back(&other);
    });

    // Strides shorter than the radius can't pass through anything; after each, the capsule backs out of what it
    // entered.
    const float longestStride = std::max(shape().radius / 2, kTouchDistance);
    const float strides = std::clamp(std::ceil(glm::length(offset) / longestStride), 1.0f, kMostStrides);
    Pose pose{start.center(), object().rotation()};
    grounded = false;
    for (int stride = 0; stride < toInt(strides); ++stride) {
        pose.position += offset / strides;
        for (const ColliderProxy* obstacle : obstacles) {
            const Gap gap = gapBetween(self.placedAt(pose), obstacle->placed());
            if (gap.distance < 0) pose.position -= gap.normal * gap.distance;
            if (gap.distance <= kTouchDistance && gap.normal.y > kFloorRise) grounded = true;
        }
    }
    object().move(pose.position - start.center());
}

void CharacterMover::walk(glm::vec3 velocity) {
    if (!isRunning()) return;
    fallSpeed = (*grounded ? 0 : *fallSpeed) + kGravity * frameTime();
    move(glm::vec3(velocity.x, -*fallSpeed, velocity.z) * frameTime());
}

}  // namespace engine
