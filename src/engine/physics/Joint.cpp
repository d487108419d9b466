#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/Geometry.h"
#include "engine/physics/bullet/JointProxy.h"

namespace engine {

void Joint::connect(Body& other, glm::vec3 axis, JointLimits limits) {
    this->other = other;
    this->limits = limits;
    // Bullet's hinge turns about the z of its frame, and its cone opens along x.
    const glm::quat frame = turnBetween(limits.isHinge() ? kForward : kRight, axis);
    pivotInOther = other.object().toLocal(object().position());
    frameInOther = glm::inverse(other.object().rotation()) * frame;
    frameInOwn = glm::inverse(object().rotation()) * frame;
    if (*proxy) (*proxy)->release();
}

void Joint::onEnable() {
    proxy = std::make_shared<JointProxy>(*this, physics().space());
}

void Joint::onDisable() {
    proxy->reset();
}

}  // namespace engine
