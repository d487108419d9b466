/*
 * Flies a ball of energy to a tapped point and bursts it there. Check works out the price that
 * ShootToTarget charges, so it has to run first. ShootToTarget builds a curve for each axis and
 * sets the timer for Detonate, while Updating moves the ball. The end of a launched ball gives
 * back the shared availability flag.
 */
#include "battle/weapons/WeaponSphere.h"

#include "battle/damage/SplashDamage.h"
#include "battle/damage/XTime.h"
#include "battle/effects/CommonResources.h"
#include "battle/tower/ArkonScript.h"
#include "core/audio/SoundRK.h"
#include "core/settings/XMLTest.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "specials/hud/LevelUIController.h"

namespace arkon {
namespace {

/// A burst at this height or above leaves the ground alone.
constexpr float kAirBurstHeight = 30;

/// Covers most of the way early, and slows toward the end.
engine::Curve flightCurve(float from, float to, float seconds) {
    engine::Curve curve{{0, from}, {seconds, to}};
    // Each key reads the curve as the earlier keys have left it, so their order matters. With
    // straight lines between keys and a way from 0 to 100, they come to 85, 97 and 99.4.
    for (const auto& [when, asFarAs] : {std::pair{0.5f, 0.85f}, {0.75f, 0.9f}, {0.9f, 0.95f}}) {
        curve.addKey(when * seconds, curve.evaluate(asFarAs * seconds));
    }
    return curve;
}

}  // namespace

void WeaponSphere::setSettings(const std::string& name) {
    WeaponArkonParent::setSettings(name);
    radius = XMLTest::GetFloat(name, "Radius");
}

bool WeaponSphere::Check(float energy) {
    energyCost = percentMaxEnergy * ArkonScript::instance->maxEnergy;
    if (energy >= energyCost) return true;
    SoundRK::PlayOnce(audioClips.at(Empty));
    if (LevelUIController::instance) LevelUIController::instance->EnergyLow();
    return false;
}

void WeaponSphere::ShootToTarget(glm::vec3 point) {
    target = point;
    inTime = 0;
    viewGood->setActive(true);
    const glm::vec3 start = object().position();
    for (int axis = 0; axis < glm::vec3::length(); ++axis)
        positionAxes[axis] = flightCurve(start[axis], target[axis], time);
    // The flight is in real seconds, so the delay is scaled: at a time scale of 0.5, 0.4 seconds
    // become 0.2.
    callAfter(time * engine::timeScale(), &WeaponSphere::Detonate);

    ArkonScript::instance->energy -= energyCost;
    SoundRK::PlayOnce(audioClips.at(Launch));
    flying = true;
    available = false;
    if (viewOnArkon) engine::instantiate(*viewOnArkon, {.position = start});
    object().lookAt(target);
}

void WeaponSphere::Updating() {
    if (!flying) return;
    inTime += XTime::DeltaTime();
    object().setPosition(
        {positionAxes[0].evaluate(inTime), positionAxes[1].evaluate(inTime), positionAxes[2].evaluate(inTime)});
}

void WeaponSphere::Detonate() {
    SplashDamage& splash = engine::instantiate(*CommonResources::instance->splashSphereLightning);
    splash.explosionPreFab = splashGood;
    splash.SetNeedVibro(true);
    splash.DoDamage(damage, radius, object().position());
    SoundRK::PlayOnce(audioClips.at(Burst));
    object().destroy();
}

// A ball that was never launched leaves the flag alone, since another may be in flight.
void WeaponSphere::onDestroy() {
    // Whether it has burst or was cleared away in flight.
    if (flying) available = true;
}

void SphereSplashConrtol::onStart() {
    if (!ground) return;
    // Only the height changes: with the tower at 0 and plusOnGround at 2, a burst at 12 puts this
    // part at 2. A burst at exactly 30 hides it.
    glm::vec3 place = ground->position();
    if (place.y < kAirBurstHeight) {
        place.y = ArkonScript::instance->object().position().y + plusOnGround;
        ground->setPosition(place);
    } else {
        ground->setActive(false);
    }
}

}  // namespace arkon
