#pragma once

#include <memory>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/Joint.h"

namespace engine {

class Space;

/// A running Joint's presence in the Space.
class JointProxy {
public:
    JointProxy(Joint& joint, Space& space);
    JointProxy(const JointProxy&) = delete;
    JointProxy& operator=(const JointProxy&) = delete;
    ~JointProxy();

    static JointProxy& of(btTypedConstraint& constraint) {
        return *static_cast<JointProxy*>(constraint.getUserConstraintPtr());
    }

    /// Joins the two rigid bodies, if both exist and aren't joined yet.
    void catchUp();
    /// Lets go of them until the next catchUp.
    void release();

private:
    Joint& joint;
    Space& space;
    std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace engine
