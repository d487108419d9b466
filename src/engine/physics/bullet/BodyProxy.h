#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Body.h"
#include "engine/physics/bullet/Geometry.h"

namespace engine {

class ColliderProxy;
class Space;

/// A running Body's presence in the Space. Its rigid body is made anew whenever its settings or its parts change.
class BodyProxy {
public:
    struct Motion {
        glm::vec3 linear{0};   ///< Units per second.
        glm::vec3 angular{0};  ///< Radians per second.
    };

    struct Impulse {
        glm::vec3 amount;
        std::optional<glm::vec3> point;  ///< The centre of mass when empty.
    };

    BodyProxy(Body& body, Space& space);
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;
    ~BodyProxy();

    /// Null unless the body is running and not kinematic.
    static BodyProxy* of(const Body& body) { return body.isKinematic ? nullptr : body.proxy->get(); }

    /// Null while it is kinematic or waiting for catchUp.
    btRigidBody* rigid() const { return rigid_.get(); }
    /// The outermost simulated body that it hangs under, or itself. Bodies of one figure pass through each other.
    Id figure() const { return figure_; }
    /// How many objects are above it.
    int depth() const { return depth_; }
    /// Takes a pose in the object's unscaled frame to the rigid body's frame.
    btTransform toRigidFrame(const Pose& pose) const { return massFrame.inverseTimes(toTransform(pose)); }

    const std::vector<ColliderProxy*>& parts() const { return parts_; }
    btTransform transformOf(const ColliderProxy& part) const;
    void attach(ColliderProxy& part);
    void detach(const ColliderProxy& part);

    Motion motion() const;
    void setMotion(const Motion& motion);
    void push(const Impulse& impulse) { impulses.push_back(impulse); }

    /// Follows any change to the body's settings, parts or transform.
    void catchUp();
    void beforeStep();
    void afterStep();
    void present(float fraction);

private:
    void build();
    /// Sets `massFrame` and `partFrames`.
    btCollisionShape& assembleShape();
    void locateInTree();
    void dismantle();
    void followTransform();
    void rememberShown();

    Body& body;
    Space& space;
    std::vector<ColliderProxy*> parts_;
    std::vector<Impulse> impulses;
    Motion parkedMotion;  ///< Carries the velocities from one rigid body to the next.

    BodySettings settings;
    Id parent;
    Id figure_;
    int depth_ = 0;
    btTransform massFrame;                ///< The rigid body in the object's unscaled frame.
    std::vector<btTransform> partFrames;  ///< Each part in the rigid body's frame.
    std::unique_ptr<btCollisionShape> ownShape;
    std::unique_ptr<btRigidBody> rigid_;

    // The object's pose in the world.
    Pose previous;
    Pose current;
    Pose shown;
    std::uint32_t shownVersion = 0;
    bool isShownAtRest = false;
};

}  // namespace engine
