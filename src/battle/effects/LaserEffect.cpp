/*
 * Switches a beam on toward a point, makes its width pulse, and switches it off. ShootToTarget can
 * be called again while the beam is on, and then moves the end and the existing burn. Stop also
 * runs on creation, so the beam starts hidden.
 */
#include "battle/effects/LaserEffect.h"

#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace arkon {
namespace {

constexpr float kMoteSecondsPerUnit = 0.22f / 100;

}  // namespace

void LaserEffect::ShootToTarget(glm::vec3 target) {
    object().lookAt(target);
    float length = glm::distance(object().position(), target);
    // The line's points are local to the object, so a distance of 100 under a parent with a z
    // scale of 2 becomes 50.
    if (needScaleParent && object().parent()) length /= object().parent()->localScale().z;

    // Overwrites the last point, so the line must already have one.
    lr->points.back() = engine::kForward * length;
    lr->setEnabled(true);
    flashPS->play();
    // Motes live just long enough for the length: 100 units give 0.22 seconds.
    rayWay->setStartLife(length * kMoteSecondsPerUnit);
    rayWay->play();
    if (burn && !burning) burning = engine::instantiate(*burn, {.position = target});
    if (burning) burning->object().setPosition(target);
    show = true;
}

void LaserEffect::Stop() {
    show = false;
    lr->setEnabled(false);
    rayWay->clear();
    rayWay->stop();
    flashPS->stop();
    EndBurn();
}

void LaserEffect::EndBurn() {
    if (!burning) return;
    burning->stop();
    // The burn outlives the beam by its own duration, so particles already born can fade.
    burning->object().destroy(burning->duration());
    // Forgetting the burn lets the next shot make a new one, and makes a second EndBurn harmless.
    burning = nullptr;
}

void LaserEffect::onUpdate() {
    if (!show) return;
    // The width is tested before the step, so it can pass a limit by up to one step: with the
    // defaults it climbs from 2.5 to 10.5, then swings between 3.5 and 10.5.
    if (laserWidth <= wMin) growing = true;
    if (laserWidth >= wMax) growing = false;
    laserWidth += growing ? laserSpeed : -laserSpeed;
    lr->setWidth(laserWidth);
}

}  // namespace arkon
