/*
 * Works out the world size of each kind of collider and ties the collider to a ColliderProxy, held
 * from onEnable to onDisable. A shape() has the object's scale applied but not its rotation or
 * position. bounds() adds those from the transform, so it needs no proxy.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace engine {

Ref<Body> Collider::body() const {
    return object().getInParents<Body>();
}

Bounds Collider::bounds() const {
    const Shape form = shape();
    const glm::mat3 axes = glm::mat3_cast(object().rotation());
    glm::vec3 reach = glm::abs(axes * form.halfSegment) + form.radius;
    // Each box axis adds its own reach along the world's axes: half sizes (2, 1, 1) turned 90
    // degrees about z reach (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * form.boxHalfSize[axis];
    const glm::vec3 middle = object().toWorld(center);
    return {middle - reach, middle + reach};
}

void Collider::onEnable() {
    proxy = std::make_shared<ColliderProxy>(*this, physics().space());
}

void Collider::onDisable() {
    proxy->reset();
}

void Collider::onDestroy() {
    // Disabling leaves touching pairs for the next handOut to end; a destroyed collider can't wait
    // that long.
    physics().contacts().endAllOf(*this);
}

Shape BoxCollider::shape() const {
    return {.boxHalfSize = glm::abs(size * object().worldScale()) / 2.0f};
}

Shape SphereCollider::shape() const {
    const glm::vec3 scale = glm::abs(object().worldScale());
    return {.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

Shape CapsuleCollider::shape() const {
    const glm::vec3 scale = glm::abs(object().worldScale());
    float widthScale = 0;
    for (int i = 0; i < 3; ++i) {
        // Only scales across the axis widen the capsule. With the axis up, radius 0.5, height 2
        // and scale (2, 3, 1), worldRadius is 1 and halfLength is 3 - 1 = 2.
        if (std::abs(axis[i]) < 1) widthScale = std::max(widthScale, scale[i]);
    }
    const float worldRadius = std::abs(radius) * widthScale;
    const float halfLength = std::max(0.0f, height / 2 * glm::length(axis * scale) - worldRadius);
    return {.halfSegment = axis * halfLength, .radius = worldRadius};
}

BoxCollider& addBoxCollider(SceneObject& object, glm::vec3 size, glm::vec3 center) {
    auto& box = object.add<BoxCollider>();
    box.size = size;
    box.center = center;
    return box;
}

SphereCollider& addSphereCollider(SceneObject& object, float radius, glm::vec3 center) {
    auto& sphere = object.add<SphereCollider>();
    sphere.radius = radius;
    sphere.center = center;
    return sphere;
}

// The axis keeps its default; a caller that needs another sets it through the returned reference.
CapsuleCollider& addCapsuleCollider(SceneObject& object, float radius, float height, glm::vec3 center) {
    auto& capsule = object.add<CapsuleCollider>();
    capsule.radius = radius;
    capsule.height = height;
    capsule.center = center;
    return capsule;
}

}  // namespace engine
