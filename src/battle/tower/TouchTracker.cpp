#include "battle/tower/TouchTracker.h"

#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponArkonParent.h"
#include "battle/weapons/WeaponChanger.h"
#include "engine/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace arkon {
namespace {

constexpr float kRayLength = 1500;
constexpr int kSphereTaps = 3;

}  // namespace

TouchTracker::TouchTracker(const engine::Touch& firstTouch, engine::Ref<WeaponArkonParent> weap, engine::LayerMask mask)
    : fingerId(firstTouch.fingerId), mask(mask) {
    engine::logInfo("Begin");
    const bool firesSphere = firstTouch.tapCount == kSphereTaps && WeaponChanger::IsSphereReady();
    Begin(firstTouch.position, firesSphere ? WeaponChanger::instance->weapons[WeaponChanger::Sphere] : weap);
}

TouchTracker::TouchTracker(glm::vec2 mousePos, engine::Ref<WeaponArkonParent> weap, engine::LayerMask mask)
    : mask(mask) {
    Begin(mousePos, weap);
}

void TouchTracker::Begin(glm::vec2 screenPoint, engine::Ref<WeaponArkonParent> weap) {
    const auto point = PointUnder(screenPoint);
    if (!point) return;
    const ArkonScript& tower = *ArkonScript::instance;
    if (!weap->Check(tower.energy)) {
        engine::logInfo("Energy LOW HOW");
        return;
    }
    engine::logInfo("Energy Is must bee create");
    isDirty = true;
    lightning = engine::instantiate(*weap, {.position = tower.lightningSource->position()});
    lightning->AddToTouchTracker();
    lightning->ShootToTarget(*point);
    controllable = lightning->isControllAble;
}

void TouchTracker::UpdateIt(glm::vec2 screenPoint) {
    if (!controllable || !lightning) return;
    if (const auto point = PointUnder(screenPoint)) lightning->ShootToTarget(*point);
    isDirty = ArkonScript::instance->energy >= 0;  // A tower in debt fires no more.
}

void TouchTracker::End() {
    if (controllable && lightning) lightning->object().destroy();
}

std::optional<glm::vec3> TouchTracker::PointUnder(glm::vec2 screenPoint) const {
    const auto hit = engine::castRay(engine::Camera::main()->screenRay(screenPoint), kRayLength, mask);
    return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace arkon
