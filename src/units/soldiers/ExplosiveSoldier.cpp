/*
 * Adds a blast to a soldier's burst, and lets each kind choose its look and whether it comes
 * before or after the burst itself. Explosion runs both in that order, and SetOff turns the kind's
 * plan into damage, sound and a shake of the camera.
 */
#include "units/soldiers/ExplosiveSoldier.h"

#include <algorithm>

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "battle/world/CameraQuake.h"
#include "core/settings/XMLTest.h"

namespace arkon {
namespace {

constexpr float kQuakeTime = 1;

}  // namespace

void ExplosiveSoldier::setSettings(const std::string& name) {
    SoldierKind::setSettings(name);
    explosionDamage = XMLTest::GetFloat(name, "explosionDamage");
    radiusExplosion = XMLTest::GetFloat(name, "radiusExplosion");
}

void ExplosiveSoldier::Explosion() {
    // A second call on a dead soldier must not set off another blast.
    if (IsDead()) return;
    hideBlood = true;
    isExplosionFromLightning = false;
    if (!BlastsAfterBurst()) ViewSplashExplosion();
    SoldierKind::Explosion();
    if (BlastsAfterBurst()) ViewSplashExplosion();
}

void ExplosiveSoldier::SetOff(SplashDamage& splash, const BlastPlan& plan, int sound) {
    glm::vec3 centre = Position();
    // With feet at -10, a tower at 0 and a height of 15, the centre is at 15 and not at 5.
    centre.y = std::max(centre.y, TowerPosition().y) + plan.height;  // He may have sunk into a toxic pool.
    splash.DoDamageDelayed(explosionDamage, radiusExplosion, centre, plan.delay.Draw(), *this);
    PlayClip(sound);
    CameraQuake::Quake(kQuakeTime, plan.quakeAmplitude, plan.quakeFrequency);
}

void ExplosiveSoldier::SetOffBomb(int sound) {
    static constexpr BlastPlan kBomb{
        .height = 15, .delay = {0.1f, 0.3f}, .quakeAmplitude = 1.5f, .quakeFrequency = 0.8f};
    SplashDamage& splash = engine::instantiate(CommonResources::instance->GetKamikazeSplash());
    splash.SetScale(DeviceScale());
    SetOff(splash, kBomb, sound);
}

void ExplosiveSoldier::BlowSelfUp() {
    // Must come before the burst, so that AddPoints finds it set if the death asks for points.
    suicide = true;
    Explosion();
}

void ExplosiveSoldier::AddPoints() {
    if (!suicide) SoldierKind::AddPoints();
}

}  // namespace arkon
