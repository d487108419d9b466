/*
 * Keeps one Bullet rigid body in step with a game body, copying changes both ways. A change of
 * settings, parent or parts takes the rigid body down, and the next catchUp builds another that
 * starts with the parked velocities. Around each simulation step, beforeStep spends the queued
 * impulses and afterStep records the new pose. Between steps, present blends the last two poses
 * into the object and notes its pose version, so that catchUp can tell the game's own moves from
 * these. Both afterStep and present need a rigid body, so catchUp has to come first.
 */
#include "engine/physics/bullet/BodyProxy.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/JointProxy.h"
#include "engine/physics/bullet/Space.h"

namespace engine {
namespace {

// Multiplied by the scenery's 1 this stays 0.7; between two bodies it comes to 0.49.
constexpr float kFriction = 0.7f;
constexpr float kBounce = 0.15f;
// Bullet takes a mass of 0 to mean immovable, so a body set to 0 gets this instead.
constexpr float kLeastMass = 1e-4f;
/// Radians per second. No push, however far off centre, spins a body faster.
constexpr float kFastestSpin = 15;
// A body that stays slower than this for two seconds sleeps until something disturbs it.
constexpr float kRestingSpeed = 0.15f;  ///< Metres per second.
constexpr float kRestingSpin = 0.8f;    ///< Radians per second.

/// Bullet's damping is the share of the speed that is lost in one second.
float dampingOf(float drag) {
    // Speed then decays as exp(-drag * t): a drag of 0 loses nothing, and a drag of 1 loses about
    // 63% in a second.
    return 1 - std::exp(-drag);
}

// Bullet scales motion on each axis by 1 or 0, so a lock on x alone gives (0, 1, 1).
btVector3 freedomOf(glm::bvec3 locked) {
    return toBullet(glm::vec3(glm::not_(locked)));
}

}  // namespace

BodyProxy::BodyProxy(Body& body, Space& space) : body(body), space(space) {
    space.bodies.add(*this);
    space.hasNewcomers = true;
}

BodyProxy::~BodyProxy() {
    // A body without parts gets no detach call, so this can't be left to the loop. There, each
    // leave() calls detach, which shortens `parts_` until it is empty.
    dismantle();
    while (!parts_.empty()) parts_.back()->leave();
    space.bodies.remove(*this);
}

// Needs a rigid body and an attached part, because `partFrames` matches `parts_` index for index
// only once build has run.
btTransform BodyProxy::transformOf(const ColliderProxy& part) const {
    return rigid_->getWorldTransform() * partFrames[std::ranges::find(parts_, &part) - parts_.begin()];
}

void BodyProxy::attach(ColliderProxy& part) {
    // The rigid body's shape refers to the parts' own convex shapes, so it goes before the list
    // changes. The next catchUp builds it again.
    dismantle();
    parts_.push_back(&part);
}

void BodyProxy::detach(const ColliderProxy& part) {
    dismantle();
    std::erase(parts_, &part);
}

BodyProxy::Motion BodyProxy::motion() const {
    if (!rigid_) return parkedMotion;
    return {toUnits(rigid_->getLinearVelocity()), fromBullet(rigid_->getAngularVelocity())};
}

void BodyProxy::setMotion(const Motion& motion) {
    parkedMotion = motion;
    if (!rigid_) return;
    // The factors are 0 on locked axes, which strips any speed along them.
    rigid_->setLinearVelocity(toMetres(motion.linear) * rigid_->getLinearFactor());
    rigid_->setAngularVelocity(toBullet(motion.angular) * rigid_->getAngularFactor());
    rigid_->activate();
}

void BodyProxy::catchUp() {
    if (body.isKinematic) {
        dismantle();
        parkedMotion = {};
        impulses.clear();
    } else if (!rigid_ || settings != body || body.object().parent().id() != parent) {
        dismantle();
        build();
    } else if (body.object().poseVersion() != shownVersion) {
        followTransform();
    }
}

// The order matters: assembleShape reads `current` and sets `massFrame`, which the start transform
// then uses.
void BodyProxy::build() {
    settings = body;
    locateInTree();
    rememberShown();
    previous = current = shown;

    const float mass = std::max(body.mass, kLeastMass);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &assembleShape());
    // Without parts the inertia stays zero, which Bullet treats as infinite, so nothing can set
    // the body spinning.
    if (!parts_.empty()) info.m_collisionShape->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = toTransform(current) * massFrame;
    info.m_friction = kFriction;
    info.m_restitution = kBounce;
    info.m_linearDamping = dampingOf(body.drag);
    info.m_angularDamping = dampingOf(body.angularDrag);
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingSpin;

    rigid_ = std::make_unique<btRigidBody>(info);
    rigid_->setUserPointer(this);
    // Has to precede addRigidBody, which hands the world's gravity to any body without this flag.
    rigid_->setFlags(body.hasGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    rigid_->setLinearFactor(freedomOf(body.lockedPosition));
    rigid_->setAngularFactor(freedomOf(body.lockedRotation));
    // Comes after the factors, since setMotion multiplies by them.
    setMotion(parkedMotion);

    // The first part's layer stands for the whole body.
    const int layer = parts_.empty() ? 0 : parts_.front()->layer();
    const LayerMask own = parts_.empty() ? 0 : maskOf(layer);
    const LayerMask met = parts_.empty() ? 0 : space.layersMetBy(layer);
    space.world().addRigidBody(rigid_.get(), static_cast<int>(own), static_cast<int>(met));
    space.hasRebuilt = true;
}

// A lone part lends its own convex shape, and the rigid body takes over that part's frame.
// Otherwise the centre of mass is the plain average of the part centres, whatever their sizes:
// parts at heights of 0 and 1 metre put it at 0.5, and the children sit at -0.5 and 0.5. With no
// parts the compound is empty and the frame is the object's.
btCollisionShape& BodyProxy::assembleShape() {
    const btTransform objectFrame = toTransform(current);
    partFrames.clear();
    for (const ColliderProxy* part : parts_) partFrames.push_back(objectFrame.inverseTimes(part->transformInScene()));

    if (parts_.size() == 1) {
        massFrame = std::exchange(partFrames.front(), btTransform::getIdentity());
        return parts_.front()->convex();
    }

    massFrame.setIdentity();
    for (const btTransform& frame : partFrames) massFrame.getOrigin() += frame.getOrigin() / parts_.size();
    auto compound = std::make_unique<btCompoundShape>(false);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        partFrames[i] = massFrame.inverseTimes(partFrames[i]);
        // Children go in in the order of `parts_`, so a child index from a contact also picks the
        // collider.
        compound->addChildShape(partFrames[i], &parts_[i]->convex());
    }
    ownShape = std::move(compound);
    return *ownShape;
}

void BodyProxy::locateInTree() {
    parent = body.object().parent().id();
    figure_ = body.id();
    depth_ = 0;
    for (auto above = body.object().parent(); above; above = above->parent()) {
        ++depth_;
        // Each simulated body further up overwrites the last, which leaves the outermost.
        // Kinematic ones don't count.
        if (const auto outer = above->get<Body>(); outer && of(*outer)) figure_ = outer.id();
    }
}

void BodyProxy::dismantle() {
    if (!rigid_) return;
    parkedMotion = motion();
    while (rigid_->getNumConstraintRefs() > 0) JointProxy::of(*rigid_->getConstraintRef(0)).release();
    // Must come before the removal, because it searches with the body's broadphase box. Sleepers
    // that leaned on this body would otherwise hang in the air.
    space.wakeAround(*rigid_);
    space.world().removeRigidBody(rigid_.get());
    rigid_.reset();
    ownShape.reset();
    space.hasRebuilt = space.hasNewcomers = true;
}

/// The transform lags the simulation by up to a step, so it is the game's change that is copied, not the pose:
/// a body that is turned a little in every frame must still fall at full speed.
void BodyProxy::followTransform() {
    const Pose before = shown;
    rememberShown();
    if (shown.position == before.position && shown.rotation == before.rotation) return;

    const glm::quat turn = shown.rotation * glm::inverse(before.rotation);
    // Both ends of the blend shift alike. With `previous` at 8, `current` at 12 and 9 shown, a
    // move by the game to 10 makes them 9 and 13.
    for (Pose* pose : {&previous, &current}) {
        *pose = {pose->position + shown.position - before.position, glm::normalize(turn * pose->rotation)};
    }
    space.wakeAround(*rigid_);
    rigid_->setCenterOfMassTransform(toTransform(current) * massFrame);
    space.world().updateSingleAabb(rigid_.get());
}

void BodyProxy::beforeStep() {
    if (impulses.empty()) return;
    for (const Impulse& impulse : std::exchange(impulses, {})) {
        const btVector3& centre = rigid_->getCenterOfMassPosition();
        // The second argument is the arm from the centre of mass; without a point it is zero and
        // the push adds no spin.
        rigid_->applyImpulse(toMetres(impulse.amount), (impulse.point ? toMetres(*impulse.point) : centre) - centre);
    }
    const btVector3 spin = rigid_->getAngularVelocity();
    if (spin.length() > kFastestSpin) rigid_->setAngularVelocity(spin.normalized() * kFastestSpin);
    rigid_->activate();
}

void BodyProxy::afterStep() {
    // Done even for a sleeping body, so that both ends of the blend meet and it is shown exactly
    // where it stopped.
    previous = current;
    if (!rigid_->isActive()) return;
    current = toPose(rigid_->getWorldTransform() * massFrame.inverse());
    isShownAtRest = false;
}

void BodyProxy::present(float fraction) {
    SceneObject& object = body.object();
    // A sleeper is written once more after it stops and then left alone until the game moves it or
    // it wakes.
    if (isShownAtRest && object.poseVersion() == shownVersion) return;
    object.setPosition(lerp(previous.position, current.position, fraction));
    object.setRotation(slerp(previous.rotation, current.rotation, fraction));
    rememberShown();
    isShownAtRest = !rigid_->isActive();
}

void BodyProxy::rememberShown() {
    shown = {body.object().position(), body.object().rotation()};
    shownVersion = body.object().poseVersion();
}

}  // namespace engine
