#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Geometry.h"

namespace engine {

class BodyProxy;
class Space;

/// The part that a collider plays.
enum class Role {
    None,     ///< Not yet in place, or on a body that doesn't collide.
    Scenery,  ///< Solid; stands still or is moved by its transform.
    Part,     ///< Solid; a piece of a simulated body.
    Mover,
    Trigger,
};

/// A running collider's presence in the Space.
class ColliderProxy {
public:
    ColliderProxy(Collider& collider, Space& space);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Null unless the collider is running.
    static ColliderProxy* of(const Collider& collider) { return collider.proxy->get(); }

    Collider& collider() const { return collider_; }
    /// Counts up in the order in which colliders were enabled.
    std::uint64_t serial() const { return serial_; }
    Role role() const { return role_; }
    int layer() const { return layer_; }
    const Ref<Body>& body() const { return body_; }
    /// Their layers meet, and they share neither an object nor a body.
    bool canMeet(const ColliderProxy& other) const;

    btConvexShape& convex() const { return *convex_; }
    /// Where Bullet has it.
    PlacedShape placed() const;
    /// With its centre and its object's rotation as given.
    PlacedShape placedAt(const Pose& pose) const;
    /// Where its transform has it.
    btTransform transformInScene() const;

    void findBody();
    /// Follows any change to the collider's fields, layer, pose or body.
    void catchUp();
    /// Takes it out of the Space until the next catchUp.
    void leave();

private:
    Role dueRole() const;
    void reshape(const Shape& shape);
    void enter(Role role);
    void follow();

    Collider& collider_;
    Space& space;
    const std::uint64_t serial_;
    const bool isMover;
    Ref<Body> body_;
    BodyProxy* carrier = nullptr;  ///< Set while it is a Part.
    Role role_ = Role::None;

    // What Bullet was last told.
    Id parent;
    int layer_ = 0;
    LayerMask layersMet = 0;
    Shape shape_;
    glm::vec3 center{0};
    std::uint32_t poseVersion = 0;

    std::unique_ptr<btConvexShape> convex_;
    glm::quat tilt = kNoRotation;  ///< Turns Bullet's upright capsule onto the collider's axis.
    btCollisionObject object;      ///< Unused by a Part.
};

}  // namespace engine
