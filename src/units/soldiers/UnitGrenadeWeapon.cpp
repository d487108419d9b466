/*
 * Flies a grenade along one time curve per axis and gives control back to its thrower on impact.
 * ShootToTarget builds the curves, onUpdate samples them by the seconds flown, and DoDamage ends
 * the flight.
 */
#include "units/soldiers/UnitGrenadeWeapon.h"

#include "battle/effects/CommonResources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "units/soldiers/UnitGrenade.h"

namespace arkon {

void UnitGrenadeWeapon::onEnable() {
    trailPS->stop();
}

void UnitGrenadeWeapon::ShootToTarget(glm::vec3 point) {
    TakeOff(point.z);
    trailPS->play();
    inTime = 0;

    const glm::vec3 start = Position();
    // With a time of 1, a height of 50 and a start at y 40, it passes y 90 at 0.5 s.
    positionAxes = {.x = PacedCurve(start.x, target.x, time),
                    .y = {{0, start.y}, {time / 2, start.y + height}, {time, target.y}},
                    .z = PacedCurve(start.z, target.z, time)};
}

void UnitGrenadeWeapon::onUpdate() {
    if (!Ready()) return;
    inTime += engine::frameTime();
    object().setPosition(positionAxes.At(inTime));
}

void UnitGrenadeWeapon::DoDamage() {
    Burst(CommonResources::instance->GetGrenadeSplash(), Position());
    SoundRK::PlayOnce(clip, SoundRK::kUnitVolume);
    trailPS->stop();

    // Without a thrower there is no slot to go back to.
    if (!launcher) return object().destroy();
    object().setParent(launcher->slot);
    if (launcher->state == AiControll::States::Attacking) launcher->Reload();
}

}  // namespace arkon
