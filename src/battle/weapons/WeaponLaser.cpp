/*
 * Burns what the beam's trigger rests on, telling units from defence targets by their tags.
 * onTriggerStay settles the kind of contact in `hitDefense` before it calls MakeLaser, which picks
 * the damage by that flag. The tower wears the laser's glow from the start of a shot and takes its
 * tint at each aim.
 */
#include "battle/weapons/WeaponLaser.h"

#include "battle/damage/XTime.h"
#include "battle/effects/LaserEffect.h"
#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponChanger.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "progression/achievements/AchievmentMain.h"
#include "specials/kinds/SpecialLaser.h"

namespace arkon {
namespace {

const engine::Color kLaserTint{1, 0.42f, 0.25f, 1};

void showLaserGlow() {
    ArkonScript::instance->SetGlow(WeaponChanger::instance->glowEffects[WeaponChanger::LaserGlow]);
}

}  // namespace

void WeaponLaser::onStart() {
    StartHum(1);
    showLaserGlow();
}

void WeaponLaser::ShootToTarget(glm::vec3 point) {
    // Goes first, since it sets the `target` that the effect is aimed at.
    WeaponBeam::ShootToTarget(point);
    laserEffect->ShootToTarget(target);
    TintTower(kLaserTint);
}

void WeaponLaser::onTriggerStay(engine::Collider& other) {
    if (other.tag() == tags::kGround) ScorchGround();
    FlareTower();

    const bool hitAi = other.tag() == tags::kUnit || other.tag() == tags::kWounded;
    hitDefense = other.tag() == tags::kDefense;
    if (!hitAi && !hitDefense) return;
    if (const auto taker = other.object().get<ILaserTaker>()) MakeLaser(*taker);
    if (hitAi) engine::instantiate(*LaserBlow, {.position = ImpactPoint()});
    ReportHit();
}

void WeaponLaser::MakeLaser(ILaserTaker& taker) {
    // Half a second at 50 damage takes a defence target from 100 life to 75, while a unit drops
    // straight to 0. TakeLaser comes after, so the victim reacts with its new life already set.
    taker.SetLife(hitDefense ? taker.Life() - damage * XTime::DeltaTime() : 0);
    taker.TakeLaser(*this);
    if (taker.Life() <= 0) AchievmentMain::SendEvent(AchievmentMain::AchievementID::Ripper, 1);
}

void WeaponLaser::onDestroy() {
    if (!IsGameRunning()) return;
    CalmTower();
    // While the special lasts, the glow is put on again for the shots still to come.
    if (spLaser && spLaser->exist) showLaserGlow();
    ReportMissUnlessHit();
    if (audioSource) audioSource->Destroy();
}

}  // namespace arkon
