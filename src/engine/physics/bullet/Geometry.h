#pragma once

#include <memory>
#include <optional>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/Shape.h"

// Bullet is tuned for metres, so lengths are converted at this border and nowhere else.
namespace engine {

/// Makes a soldier about as tall as a person. A power of two, so that converting loses nothing.
inline constexpr float kUnitsPerMetre = 32;
/// Solids no further apart than this many units touch.
inline constexpr float kTouchDistance = 0.25f;

struct Pose {
    glm::vec3 position{0};
    glm::quat rotation = kNoRotation;
};

inline btVector3 toBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btVector3 toMetres(glm::vec3 units) {
    return toBullet(units / kUnitsPerMetre);
}
inline glm::vec3 toUnits(const btVector3& metres) {
    return fromBullet(metres) * kUnitsPerMetre;
}
btTransform toTransform(const Pose& pose);
Pose toPose(const btTransform& transform);

/// The shortest turn that takes one direction onto another.
glm::quat turnBetween(glm::vec3 from, glm::vec3 to);

/// A capsule comes out along y.
std::unique_ptr<btConvexShape> makeConvex(const Shape& shape);

struct PlacedShape {
    const btConvexShape& shape;
    btTransform transform;
};

/// Where two shapes come closest.
struct Gap {
    float distance = 0;  ///< Negative when they overlap.
    glm::vec3 point;     ///< On the second shape.
    glm::vec3 normal;    ///< From the second shape to the first.
};

Gap gapBetween(const PlacedShape& first, const PlacedShape& second);
bool overlaps(const PlacedShape& first, const PlacedShape& second);
bool overlapsSphere(glm::vec3 centre, float radius, const PlacedShape& target);
/// Where a moving sphere first meets the target, and after what distance. Nothing if it starts inside.
std::optional<Gap> sweepSphere(const Ray& ray, float range, float radius, const PlacedShape& target);

}  // namespace engine
