/*
 * Ties the rigid bodies of two simulated bodies together with a Bullet constraint. A constraint
 * refers to its rigid bodies directly, so a body's proxy calls release before it discards one, and
 * a later catchUp makes the joint again once both exist. Until then the joint has no effect.
 */
#include "engine/physics/bullet/JointProxy.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/Space.h"

namespace engine {
namespace {

const BodyProxy* simulated(const Ref<Body>& body) {
    const BodyProxy* proxy = body ? BodyProxy::of(*body) : nullptr;
    return proxy && proxy->rigid() ? proxy : nullptr;
}

}  // namespace

JointProxy::JointProxy(Joint& joint, Space& space) : joint(joint), space(space) {
    space.joints.add(*this);
    space.hasRebuilt = true;
}

JointProxy::~JointProxy() {
    release();
    space.joints.remove(*this);
}

void JointProxy::catchUp() {
    if (constraint) return;
    const BodyProxy* own = simulated(joint.object().get<Body>());
    const BodyProxy* other = simulated(joint.other);
    if (!own || !other) return;

    // Rigid frames know no scale, so it is applied here: a pivot at 2 on an object scaled by 3
    // lies at 6.
    const glm::vec3 pivot = joint.pivotInOther * joint.other->object().worldScale();
    const btTransform inOther = other->toRigidFrame({pivot, joint.frameInOther});
    const btTransform inOwn = own->toRigidFrame({glm::vec3(0), joint.frameInOwn});
    const JointLimits& limits = joint.limits;
    if (limits.isHinge()) {
        auto hinge = std::make_unique<btHingeConstraint>(*other->rigid(), *own->rigid(), inOther, inOwn, true);
        hinge->setLimit(glm::radians(limits.least), glm::radians(limits.most));
        constraint = std::move(hinge);
    } else {
        auto ball = std::make_unique<btConeTwistConstraint>(*other->rigid(), *own->rigid(), inOther, inOwn);
        ball->setLimit(glm::radians(limits.swing), glm::radians(limits.swing), glm::radians(limits.most));
        constraint = std::move(ball);
    }
    constraint->setUserConstraintPtr(this);
    // Passing true stops the two bodies from colliding, and also makes Bullet list the constraint
    // on both of them. BodyProxy::dismantle finds the joints to release through that list.
    space.world().addConstraint(constraint.get(), true);
}

void JointProxy::release() {
    space.hasRebuilt = true;
    if (!constraint) return;
    // A sleeping pair would otherwise stay frozen in the pose that the joint held.
    constraint->getRigidBodyA().activate();
    constraint->getRigidBodyB().activate();
    space.world().removeConstraint(constraint.get());
    constraint.reset();
}

}  // namespace engine
