#include "engine/physics/bullet/Geometry.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

/// Metres by which a box's edges are rounded.
constexpr float kBoxMargin = 0.01f;
/// Metres. Nothing is thinner, so that a flattened collider still has an inside.
constexpr float kThinnest = 0.002f;
/// Units. A sweep has arrived when it is this close.
constexpr float kSweepTolerance = 0.01f;
constexpr int kMostSweepSteps = 32;

/// Bullet's shapes are a core (a point, a segment or a box) padded by a margin.
float marginsOf(const PlacedShape& first, const PlacedShape& second) {
    return first.shape.getMargin() + second.shape.getMargin();
}

/// False when the cores themselves overlap.
bool measureCores(const PlacedShape& first, const PlacedShape& second, btGjkEpaSolver2::sResults& result) {
    return btGjkEpaSolver2::Distance(&first.shape, first.transform, &second.shape, second.transform, toBullet(kUp),
                                     result) &&
           result.distance > kThinnest / 2;
}

btTransform transformAt(glm::vec3 position) {
    return btTransform(btMatrix3x3::getIdentity(), toMetres(position));
}

}  // namespace

btTransform toTransform(const Pose& pose) {
    const glm::quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toMetres(pose.position));
}

Pose toPose(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {toUnits(transform.getOrigin()), glm::quat(q.w(), q.x(), q.y(), q.z())};
}

glm::quat turnBetween(glm::vec3 from, glm::vec3 to) {
    return {directionOf(from), directionOf(to)};
}

std::unique_ptr<btConvexShape> makeConvex(const Shape& shape) {
    if (shape.isBox()) {
        const glm::vec3 half = glm::max(shape.boxHalfSize / kUnitsPerMetre, kThinnest);
        auto box = std::make_unique<btBoxShape>(toBullet(half));
        box->setMargin(std::min({kBoxMargin, half.x, half.y, half.z}));
        return box;
    }
    const float radius = std::max(shape.radius / kUnitsPerMetre, kThinnest);
    const float length = 2 * glm::length(shape.halfSegment) / kUnitsPerMetre;
    if (length == 0) return std::make_unique<btSphereShape>(radius);
    return std::make_unique<btCapsuleShape>(radius, length);
}

Gap gapBetween(const PlacedShape& first, const PlacedShape& second) {
    btGjkEpaSolver2::sResults result;
    // Bullet gives both kinds of normal in the first shape's frame.
    const auto normal = [&] { return first.transform.getBasis() * result.normal; };
    if (measureCores(first, second, result)) {
        const btVector3 point = result.witnesses[1] + normal() * second.shape.getMargin();
        return {(result.distance - marginsOf(first, second)) * kUnitsPerMetre, toUnits(point), fromBullet(normal())};
    }
    if (btGjkEpaSolver2::Penetration(&first.shape, first.transform, &second.shape, second.transform, toBullet(kUp),
                                     result)) {
        return {result.distance * kUnitsPerMetre, toUnits(result.witnesses[1]), fromBullet(normal())};
    }
    return {0, toUnits(first.transform.getOrigin()), kUp};
}

bool overlaps(const PlacedShape& first, const PlacedShape& second) {
    btGjkEpaSolver2::sResults result;
    return !measureCores(first, second, result) || result.distance <= marginsOf(first, second);
}

bool overlapsSphere(glm::vec3 centre, float radius, const PlacedShape& target) {
    const btSphereShape sphere(radius / kUnitsPerMetre);
    return overlaps({sphere, transformAt(centre)}, target);
}

std::optional<Gap> sweepSphere(const Ray& ray, float range, float radius, const PlacedShape& target) {
    if (overlapsSphere(ray.origin, radius, target)) return std::nullopt;

    // Bullet's ray test stops a third of a unit short. Advancing to the plane through the nearest point doesn't,
    // and can't overshoot a convex shape.
    const btSphereShape sphere(radius / kUnitsPerMetre);
    float travelled = 0;
    for (int step = 0; step < kMostSweepSteps && travelled <= range; ++step) {
        const Gap gap = gapBetween({sphere, transformAt(ray.at(travelled))}, target);
        const float approach = -glm::dot(ray.direction, gap.normal);
        if (gap.distance <= kSweepTolerance) return Gap{travelled, gap.point, gap.normal};
        if (approach <= 0) break;
        travelled += gap.distance / approach;
    }
    return std::nullopt;
}

}  // namespace engine
