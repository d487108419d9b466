/*
 * Runs a soldier's reusable projectile from his hand to the wall and back out of sight. TakeOff
 * frees it and starts the timer, and Burst hides it without destroying it, so that PutIn can show
 * it again.
 */
#include "units/soldiers/SoldierShot.h"

#include "battle/damage/SplashDamage.h"

namespace arkon {
namespace {

constexpr float kSplashRadius = 50;

}  // namespace

void SoldierShot::PutIn(engine::SceneObject& holder, float scale) {
    engine::SceneObject& shot = object();
    shot.setParent(holder);
    shot.setLocalPosition({});
    shot.setLocalRotation(engine::kNoRotation);
    shot.setLocalScale(scale);
    shot.setActive(true);
}

void SoldierShot::TakeOff(float z) {
    ready = true;
    object().setActive(true);
    object().setParent({});
    target = {Position().x, Position().y, z};
    object().lookAt(target);
    callAfter(time, &SoldierShot::DoDamage);
}

void SoldierShot::Burst(const SplashDamage& splash, glm::vec3 centre) {
    // The taker of the last flight is kept while it lives. If the new one is dead too, the splash
    // still goes off.
    if (!taker || !taker->IsLive()) FindTaker();
    if (taker->IsLive()) MakeDamage(*taker);
    engine::instantiate(splash).DoDamage(damage, kSplashRadius, centre);
    ready = false;
    object().setActive(false);
}

}  // namespace arkon
