#pragma once

#include <memory>

#include "engine/physics/Shape.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Body;
class ColliderProxy;

/// A volume that follows its object and can be touched and hit by casts while it is enabled. Its fields, and those of
/// its kinds, are in the object's own frame, grow with its scale, and may be changed at any time.
///
/// Contacts go to every component, enabled or not, on the collider's object and on its body's object.
class Collider : public Component {
public:
    glm::vec3 center{0};
    bool isTrigger = false;  ///< A trigger reports what overlaps it and stops nothing.

    /// The tag of the collider's object.
    const std::string& tag() const { return object().tag(); }
    /// The body that it belongs to: the one on its object, or else the nearest one above.
    Ref<Body> body() const;
    /// Where it is right now, enabled or not.
    Bounds bounds() const;

    virtual Shape shape() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class ColliderProxy;

    Transient<std::shared_ptr<ColliderProxy>> proxy;
};

/// Two solid colliders touching, as one of them sees it. On exit, the point and the normal are the last ones known.
struct Collision {
    Collider& other;
    glm::vec3 point;
    glm::vec3 normal;  ///< Points away from `other`.
};

class BoxCollider : public Collider {
public:
    glm::vec3 size{1};

    Shape shape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  ///< Grows with the largest of the three scales.

    Shape shape() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;      ///< From tip to tip; a capsule no higher than it is wide is a sphere.
    glm::vec3 axis = kUp;  ///< Unit length.

    Shape shape() const override;
};

// Shorthands for builders.

BoxCollider& addBoxCollider(SceneObject& object, glm::vec3 size, glm::vec3 center = {});
SphereCollider& addSphereCollider(SceneObject& object, float radius, glm::vec3 center = {});
CapsuleCollider& addCapsuleCollider(SceneObject& object, float radius, float height, glm::vec3 center = {});

}  // namespace engine
