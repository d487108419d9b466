/*
 * Gives each running collider a place in the Space that suits its role. Scenery enters Bullet's
 * world as a collision object, a Part is handed to its body's proxy, and movers and triggers go
 * only into the loose index, where searches can find them. The catchUp method compares the
 * collider with what Bullet was last told, then either takes it out and enters it again or just
 * moves it. Everything goes through leave before its shape, role or body changes, so Bullet holds
 * no stale reference.
 */
#include "engine/physics/bullet/ColliderProxy.h"

#include "engine/physics/Body.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/Space.h"

namespace engine {
namespace {

/// Bullet multiplies the values of the two solids that touch.
constexpr float kSceneryFriction = 1;
constexpr float kSceneryBounce = 1;

/// Allows for the rounding that a change of parent leaves in a scale.
bool isAlike(const Shape& a, const Shape& b) {
    // In units, summed over all the differences.
    constexpr float kTolerance = 0.01f;
    const glm::vec3 difference = glm::abs(a.boxHalfSize - b.boxHalfSize) + glm::abs(a.halfSegment - b.halfSegment);
    return difference.x + difference.y + difference.z + std::abs(a.radius - b.radius) < kTolerance;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider, Space& space)
    : collider_(collider),
      space(space),
      serial_(space.nextSerial()),
      isMover(dynamic_cast<CharacterMover*>(&collider) != nullptr) {
    object.setUserPointer(this);
    object.setFriction(kSceneryFriction);
    object.setRestitution(kSceneryBounce);
    // Bullet skips a pair when neither side is active, so a body asleep on scenery costs no
    // contact tests.
    object.setActivationState(ISLAND_SLEEPING);
    findBody();
    space.colliders.add(*this);
    space.hasNewcomers = true;
}

ColliderProxy::~ColliderProxy() {
    leave();
    space.colliders.remove(*this);
}

bool ColliderProxy::canMeet(const ColliderProxy& other) const {
    if ((layersMet & maskOf(other.layer_)) == 0) return false;
    // Two colliders without a body may still meet, hence the check that `body_` is set.
    return &collider_.object() != &other.collider_.object() && !(body_ && body_ == other.body_);
}

PlacedShape ColliderProxy::placed() const {
    // A Part's own `object` isn't kept up to date, so its place comes from the rigid body.
    return {*convex_, carrier ? carrier->transformOf(*this) : object.getWorldTransform()};
}

PlacedShape ColliderProxy::placedAt(const Pose& pose) const {
    return {*convex_, toTransform({pose.position, pose.rotation * tilt})};
}

btTransform ColliderProxy::transformInScene() const {
    return placedAt({collider_.object().toWorld(collider_.center), collider_.object().rotation()}).transform;
}

void ColliderProxy::findBody() {
    parent = collider_.object().parent().id();
    const Ref<Body> nearest = collider_.body();
    // Leaving must come first: a Part is still listed in the old body's proxy.
    if (nearest != body_) leave();
    body_ = nearest;
}

// The order of the tests decides: a trigger on a simulated body stays a Trigger, and a solid on a
// kinematic body counts as Scenery.
Role ColliderProxy::dueRole() const {
    const Body* owner = body_.get();
    if (owner && !owner->collides) return Role::None;
    if (collider_.isTrigger) return Role::Trigger;
    if (isMover) return Role::Mover;
    return owner && BodyProxy::of(*owner) ? Role::Part : Role::Scenery;
}

void ColliderProxy::catchUp() {
    const SceneObject& owner = collider_.object();
    if (owner.parent().id() != parent) findBody();

    const Role role = dueRole();
    const Shape shape = collider_.shape();
    const bool isReshaped = !convex_ || !isAlike(shape, shape_);
    // Stores the new centre while comparing the old one.
    const bool isRecentred = std::exchange(center, collider_.center) != collider_.center;
    const bool isRefiltered = owner.layer() != layer_ || space.layersMetBy(layer_) != layersMet;

    // A new centre forces a Part out and in again, because its frame is fixed when the rigid body
    // is built. The other roles only need follow.
    if (role != role_ || isReshaped || isRefiltered || (isRecentred && role == Role::Part)) {
        leave();
        if (isReshaped) reshape(shape);
        enter(role);
    } else if (object.getBroadphaseHandle() && (isRecentred || owner.poseVersion() != poseVersion)) {
        follow();
    }
}

void ColliderProxy::reshape(const Shape& shape) {
    // Updated only on a rebuild, so small changes add up against the shape that Bullet has and
    // can't creep past the tolerance unseen.
    shape_ = shape;
    convex_ = makeConvex(shape);
    tilt = shape.halfSegment == glm::vec3(0) ? kNoRotation : turnBetween(kUp, shape.halfSegment);
    object.setCollisionShape(convex_.get());
}

void ColliderProxy::enter(Role role) {
    role_ = role;
    // Recorded even for Role::None, or catchUp would see a changed layer every time.
    layer_ = collider_.object().layer();
    layersMet = space.layersMetBy(layer_);
    if (role == Role::None) return;
    if (role == Role::Part) {
        carrier = BodyProxy::of(*body_);
        // This dismantles the rigid body, which returns with the body's next catchUp.
        carrier->attach(*this);
        return;
    }

    object.setWorldTransform(transformInScene());
    if (role == Role::Scenery) {
        space.world().addCollisionObject(&object, static_cast<int>(maskOf(layer_)), static_cast<int>(layersMet));
    } else {
        // The entry starts as a single point; follow gives it its real bounds.
        const btVector3 at = object.getWorldTransform().getOrigin();
        object.setBroadphaseHandle(
            space.looseIndex().createProxy(at, at, convex_->getShapeType(), &object, 0, 0, nullptr));
    }
    follow();
}

void ColliderProxy::follow() {
    poseVersion = collider_.object().poseVersion();
    object.setWorldTransform(transformInScene());
    if (role_ == Role::Scenery) {
        // Wakes what rested at the old place, then, once the box has moved, what lies at the new
        // one.
        space.wakeAround(object);
        space.world().updateSingleAabb(&object);
        space.wakeAround(object);
    } else {
        const Bounds bounds = collider_.bounds();
        space.looseIndex().setAabb(object.getBroadphaseHandle(), toMetres(bounds.min), toMetres(bounds.max), nullptr);
    }
}

// Does nothing when already out, so callers needn't check.
void ColliderProxy::leave() {
    if (carrier) {
        std::exchange(carrier, nullptr)->detach(*this);
    } else if (role_ == Role::Scenery) {
        space.wakeAround(object);
        space.world().removeCollisionObject(&object);
    } else if (role_ != Role::None) {
        space.looseIndex().destroyProxy(object.getBroadphaseHandle(), nullptr);
        // catchUp takes a set handle to mean that the collider can be moved in place.
        object.setBroadphaseHandle(nullptr);
    }
    role_ = Role::None;
}

}  // namespace engine
