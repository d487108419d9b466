/*
 * Passes velocities and pushes between game code and the BodyProxy that simulates the body.
 * onEnable makes the proxy and onDisable drops it; where BodyProxy::of finds none, readings are
 * zero and changes are lost. The proxy's motion holds spin in radians, while the methods here take
 * and give degrees.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/scene/Time.h"

namespace engine {

glm::vec3 Body::velocity() const {
    const BodyProxy* simulated = BodyProxy::of(*this);
    return simulated ? simulated->motion().linear : glm::vec3(0);
}

void Body::setVelocity(glm::vec3 velocity) {
    // setMotion takes both parts at once, so the present spin is read back and handed over
    // unchanged.
    if (BodyProxy* simulated = BodyProxy::of(*this)) simulated->setMotion({velocity, simulated->motion().angular});
}

glm::vec3 Body::angularVelocity() const {
    const BodyProxy* simulated = BodyProxy::of(*this);
    return simulated ? glm::degrees(simulated->motion().angular) : glm::vec3(0);
}

void Body::setAngularVelocity(glm::vec3 degreesPerSecond) {
    if (BodyProxy* simulated = BodyProxy::of(*this)) simulated->setMotion({velocity(), glm::radians(degreesPerSecond)});
}

void Body::addForce(glm::vec3 force) {
    addImpulse(force * kPhysicsStep);
}

void Body::addImpulse(glm::vec3 impulse) {
    if (BodyProxy* simulated = BodyProxy::of(*this)) simulated->push({impulse, std::nullopt});
}

void Body::addImpulseAt(glm::vec3 impulse, glm::vec3 worldPoint) {
    if (BodyProxy* simulated = BodyProxy::of(*this)) simulated->push({impulse, worldPoint});
}

void Body::addExplosionForce(float strength, glm::vec3 centre, float radius, float lift, Push push) {
    const glm::vec3 away = object().position() - centre;
    // At distance 4 with radius 10 the fade is 1 - 0.4 = 0.6. Distance is measured from the centre
    // itself; lift changes only the direction.
    const float fade = 1 - inverseLerp(0, radius, glm::length(away));
    const float duration = push == Push::Force ? kPhysicsStep : 1;
    addImpulse(directionOf(away + kUp * lift) * strength * fade * duration);
}

void Body::onEnable() {
    proxy = std::make_shared<BodyProxy>(*this, physics().space());
    // Colliders that already run may have found a Body higher up, or none, so they look again now
    // that this one exists.
    for (const auto& collider : object().getAllInTree<Collider>()) {
        if (ColliderProxy* running = ColliderProxy::of(*collider)) running->findBody();
    }
}

void Body::onDisable() {
    proxy->reset();
}

}  // namespace engine
