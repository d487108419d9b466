/*
 * Runs the simulation in a fixed order: catchUp() brings the proxies up to date, the simulated
 * bodies are prepared, Bullet steps, the bodies take the result, and contacts go out last. Game
 * code may change anything between calls, so step() and present() both catch up first. The
 * `simulated` list holds plain pointers and is rebuilt when catching up reports a rebuild.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/JointProxy.h"
#include "engine/physics/bullet/Space.h"
#include "engine/scene/Time.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : space_(std::make_unique<Space>()) {}

// Defined here because unique_ptr needs the complete Space to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step() {
    catchUp();
    for (BodyProxy* body : simulated) body->beforeStep();
    // With 0 substeps Bullet advances by exactly the time given, without splitting it up or
    // interpolating.
    space_->world().stepSimulation(kPhysicsStep, 0);
    for (BodyProxy* body : simulated) body->afterStep();
    contacts_.handOut(*space_);
}

void PhysicsWorld::present(float fraction) {
    catchUp();
    for (BodyProxy* body : simulated) body->present(fraction);
}

void PhysicsWorld::admitNewcomers() {
    if (space_->hasNewcomers) catchUp();
}

void PhysicsWorld::catchUp() {
    space_->colliders.forEach([](ColliderProxy& collider) { collider.catchUp(); });
    space_->bodies.forEach([](BodyProxy& body) { body.catchUp(); });
    space_->hasNewcomers = false;
    // Reads and clears the flag in one go; the passes above must run first, as they may set it.
    if (!std::exchange(space_->hasRebuilt, false)) return;

    space_->joints.forEach([](JointProxy& joint) { joint.catchUp(); });
    simulated.clear();
    space_->bodies.forEach([this](BodyProxy& body) {
        if (body.rigid()) simulated.push_back(&body);
    });
    std::ranges::sort(simulated, {}, &BodyProxy::depth);
}

}  // namespace engine
