/*
 * Holds one unit at the finger by working out how deep along the camera's ray it should hang.
 * ShootToTarget moves the trigger to the aimed point, onTriggerEnter grabs the unit found there,
 * and Anchor notes the finger's place and the unit's depth. Updating then drags the unit each
 * frame, or lets it go once it has no ragdoll, and the weapon's own destruction throws it through
 * Release.
 */
#include "battle/weapons/WeaponForce.h"

#include <cmath>

#include "battle/tower/ArkonScript.h"
#include "core/Tags.h"
#include "core/audio/SoundRK.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "units/base/AiControll.h"

namespace arkon {
namespace {

constexpr float kLowestHeight = 5;
constexpr float kThrowGain = 10;  ///< Impulse per unit of drag.
/// The throw acts here, far from the body, which sets that spinning.
const glm::vec3 kThrowPoint{10, 10, 10};

/// The only finger, or else the mouse; `last` when there are several fingers.
glm::vec2 fingerPosition(glm::vec2 last) {
    const auto touches = engine::input().touches();
    if (touches.empty()) return engine::input().mousePosition();
    return touches.size() == 1 ? touches.front().position : last;
}

glm::vec3 groundUnder(glm::vec3 point) {
    return {point.x, 0, point.z};
}

}  // namespace

void WeaponForce::ShootToTarget(glm::vec3 point) {
    target = point;
    object().setPosition(target);
}

void WeaponForce::onTriggerEnter(engine::Collider& other) {
    if (taker || (other.tag() != tags::kUnit && other.tag() != tags::kWounded)) return;
    const auto victim = other.object().get<IForceTaker>();
    // One with nothing to throw would be let go at once, so it is left undisturbed.
    if (!victim || !victim->RagDoll()) return;

    taker = victim;
    takerTag = other.tag();
    startPos = curPos = taker->Position();
    // A later grab by the same weapon finds the effect already there, so it makes no second one
    // and stays silent.
    if (!liftEffect) {
        liftEffect = engine::instantiate(*liftEffectPrefab, {.position = groundUnder(startPos)});
        SoundRK::PlayOnce(audioClips.at(Grab));
    }
    // Stays off while the unit is carried; LetGo turns it on again.
    other.object().get<engine::Collider>()->setEnabled(false);
    DoForce(*taker);

    const engine::Camera& camera = *engine::Camera::main();
    distToArkon =
        glm::distance(camera.object().position(), ArkonScript::instance->object().position()) - camera.nearClip;
    // A camera pitched 60 degrees down gives 30 degrees from the vertical.
    angle = glm::radians(90 - engine::toEuler(camera.object().rotation()).x);
    Anchor(startPos.x);
    touch2 = touch;
}

void WeaponForce::Anchor(float x) {
    // Only x counts here: at 30 degrees, a unit whose x is 100 less than the tower's is taken to
    // be 50 nearer the camera.
    distToUnit = distToArkon - (ArkonScript::instance->object().position().x - x) * std::sin(angle);
    touch = fingerPosition(touch);
}

void WeaponForce::Updating() {
    if (!taker) return;
    if (taker->RagDoll()) {
        Drag();
    } else {
        LetGo();
    }
}

void WeaponForce::Drag() {
    touch2 = fingerPosition(touch2);
    if (liftEffect) liftEffect->setPosition(groundUnder(taker->Position()));
    // An upward drag brings the unit toward the camera, which lifts it.
    const float depth = distToUnit - (touch2.y - touch.y) * someK / std::tan(angle);
    // With `someK` at 0.4 and an angle of 45 degrees, a drag of 100 pixels upward takes 40 off the
    // depth.
    glm::vec3 point = engine::Camera::main()->screenRay(touch2).at(depth);
    if (point.y < kLowestHeight) {
        const bool sinking = point.y <= curPos.y;
        // Below the floor, the height turns into a slide along x: (50, -8, 20) becomes (42, 5,
        // 20).
        point = {point.x + point.y, kLowestHeight, point.z};
        // Measuring afresh from here lets the next upward drag lift the unit without first undoing
        // the pixels spent below the floor.
        if (sinking) Anchor(point.x);
    }
    taker->SetPosition(point);
    curPos = taker->Position();
}

void WeaponForce::LetGo() {
    // Emptying `taker` first frees the weapon for another grab and keeps onDestroy from throwing
    // this unit.
    const auto held = std::exchange(taker, nullptr);
    LifeParent& unit = *held.as<LifeParent>();
    unit.isAlive = unit.life > 0;
    unit.setEnabled(true);
    unit.object().setTag(takerTag);
    unit.object().get<engine::Collider>()->setEnabled(true);
    if (const auto runner = held.as<AiControll>()) runner->BeginReSearch();
}

void WeaponForce::Release(IForceTaker& victim, glm::vec3 direction) {
    if (const auto doll = victim.RagDoll()) {
        doll->setActive(true);
        // Detached before Death, so that the flying ragdoll no longer hangs on the unit's object.
        doll->setParent(nullptr);
        if (const auto body = doll->getInTree<engine::Body>()) body->addImpulseAt(direction * kThrowGain, kThrowPoint);
        SoundRK::PlayOnce(audioClips.at(Throw));
    }
    engine::Ref(victim).as<LifeParent>()->Death();
}

void WeaponForce::onDestroy() {
    if (!IsGameRunning()) return;
    // The whole carry sets the throw: a unit moved by (20, 30, 0) gets an impulse of (200, 300,
    // 0).
    if (taker) Release(*taker, curPos - startPos);
    if (liftEffect) liftEffect->destroy();
}

}  // namespace arkon
