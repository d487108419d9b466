#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

namespace engine {

class BodyProxy;

/// The fields of a Body. They may be changed at any time.
struct BodySettings {
    float mass = 1;
    float drag = 0;             ///< Speed falls by a factor of e in 1 / drag seconds.
    float angularDrag = 0.05f;  ///< The same for spin.
    bool hasGravity = true;
    bool isKinematic = false;          ///< Moved by its transform alone; forces do nothing.
    bool collides = true;              ///< When false, nothing touches or finds any of its colliders.
    glm::bvec3 lockedPosition{false};  ///< World axes along which the simulation doesn't move it.
    glm::bvec3 lockedRotation{false};  ///< World axes about which the simulation doesn't turn it.

    bool operator==(const BodySettings&) const = default;
};

enum class Push {
    Force,    ///< Acts for one physics step.
    Impulse,  ///< Changes the velocity by itself over the mass.
};

/// Lets the simulation move its object. It is made of the colliders on the object and below it, down to the next
/// Body. The transform shows it between its last two steps; moving or turning the transform, or a parent's, carries it
/// along and keeps its velocity. Deactivating it brings it to rest.
class Body : public Component, public BodySettings {
public:
    /// Units per second.
    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 velocity);
    /// Degrees per second, about the world's axes.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 degreesPerSecond);

    // Pushes take effect in the next physics step. A body that is inactive or kinematic ignores them.

    void addForce(glm::vec3 force);
    void addImpulse(glm::vec3 impulse);
    /// Off the centre of mass, it also sets the body spinning.
    void addImpulseAt(glm::vec3 impulse, glm::vec3 worldPoint);
    /// Pushes the object away from a point `lift` below `centre`, with a strength that fades to nothing at `radius`.
    void addExplosionForce(float strength, glm::vec3 centre, float radius, float lift = 0, Push push = Push::Force);

    void onEnable() override;
    void onDisable() override;

private:
    friend class BodyProxy;

    Transient<std::shared_ptr<BodyProxy>> proxy;
};

}  // namespace engine
