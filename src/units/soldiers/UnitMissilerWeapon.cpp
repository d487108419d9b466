/*
 * Moves a missile forward at a constant speed until its impact, which shows the burst and sends a
 * soldier who is still attacking into his reload.
 */
#include "units/soldiers/UnitMissilerWeapon.h"

#include "battle/effects/CommonResources.h"
#include "battle/tower/ArkonScript.h"
#include "engine/scene/Time.h"
#include "units/soldiers/UnitMissiler.h"

namespace arkon {
namespace {

constexpr float kScaleInFlight = 2;
constexpr float kBurstHeight = 50;  ///< Above the missile.

}  // namespace

void UnitMissilerWeapon::ShootToTarget(glm::vec3 /*point*/) {
    TakeOff(ArkonScript::GetZWallForAxeX(Position().x));
    // A distance of 500 in z with a time of 0.25 gives 2000 units a second. The time must be set
    // and above zero beforehand, as UnitMissiler::Shoot does.
    speed = glm::abs(target.z - Position().z) / time;
    object().setLocalScale(kScaleInFlight);
    trailPS->setActive(true);
}

void UnitMissilerWeapon::onUpdate() {
    if (Ready()) object().moveLocal(engine::kForward * speed * engine::frameTime());
}

void UnitMissilerWeapon::DoDamage() {
    Burst(CommonResources::instance->GetMissileRocketSplash(), Position() + engine::kUp * kBurstHeight);
    if (!audioClips.empty()) SoundRK::PlayOnce(audioClips.front());
    trailPS->setActive(false);

    // With its soldier gone, nobody could load it again.
    if (!launcher) return object().destroy();
    object().setParent(launcher->object());  // Not loaded yet, but it ends with him.
    if (launcher->state == AiControll::States::Attacking) launcher->Reload();
}

}  // namespace arkon
