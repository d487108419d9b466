/*
 * Casts a ray from the camera through a screen point and fires a copy of a weapon template at
 * whatever it strikes. Both constructors fire at once, UpdateIt aims again from then on, and End
 * destroys a copy that was following the finger. The dirty flag is a tracker's claim to live on: a
 * shot or a later aim raises it, so a press that struck nothing or lacked the energy never makes
 * that claim.
 */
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
    // A third tap while no sphere can be had falls through to the ordinary weapon, so the press is
    // not lost.
    if (firstTouch.tapCount == kSphereTaps && WeaponChanger::IsSphereReady()) {
        BeginSphere(firstTouch.position);
    } else {
        Begin(firstTouch.position, weap);
    }
}

TouchTracker::TouchTracker(glm::vec2 mousePos, engine::Ref<WeaponArkonParent> weap, engine::LayerMask mask)
    : mask(mask) {
    Begin(mousePos, weap);
}

void TouchTracker::Begin(glm::vec2 screenPoint, engine::Ref<WeaponArkonParent> weap) {
    const auto point = PointUnder(screenPoint);
    if (!point) return;
    const ArkonScript& tower = *ArkonScript::instance;
    // The template is asked before any copy exists. On a refusal `lightning` stays null, which
    // turns UpdateIt and End into no-ops.
    if (!weap->Check(tower.energy)) {
        engine::logInfo("Energy LOW HOW");
        return;
    }
    engine::logInfo("Energy Is must bee create");
    Fire(*weap, *point, true);
}

void TouchTracker::BeginSphere(glm::vec2 screenPoint) {
    const auto point = PointUnder(screenPoint);
    const auto& sphere = WeaponChanger::instance->weapons[WeaponChanger::Sphere];
    if (point && sphere->Check(ArkonScript::instance->energy)) Fire(*sphere, *point, false);
}

void TouchTracker::Fire(const WeaponArkonParent& weap, glm::vec3 target, bool tracked) {
    isDirty = true;
    lightning = engine::instantiate(weap, {.position = ArkonScript::instance->lightningSource->position()});
    // Comes before the first aim, because the lightning divides its strands by a count that must
    // already include this shot.
    if (tracked) lightning->AddToTouchTracker();
    lightning->ShootToTarget(target);
    controllable = lightning->isControllAble;
}

void TouchTracker::UpdateIt(glm::vec2 screenPoint) {
    // Leaves the flag as Clean left it, so a tracker with nothing to steer drops out.
    if (!controllable || !lightning) return;
    // When the ray strikes nothing, the weapon keeps its last aim and the shot goes on.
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
