/*
 * Keeps a bolt on one enemy and drains it frame by frame. SetAi arms it; from then on onUpdate
 * aims, deals damage and checks the enemy's life, and the bolt destroys its own object when that
 * runs out.
 */
#include "specials/items/ElectrowallLightning.h"

#include "battle/damage/XTime.h"
#include "battle/effects/LightningSparksControl.h"
#include "battle/weapons/WeaponChanger.h"
#include "engine/scene/Template.h"
#include "progression/achievements/AchievmentMain.h"
#include "units/base/AiControll.h"

namespace arkon {

void ElectrowallLightning::SetAi(const engine::Ref<AiControll>& ai) {
    targetAi = ai;
    weapon = true;
    if (!ai) object().destroy();
}

void ElectrowallLightning::CreateSparks() {
    engine::instantiate(*WeaponChanger::CurrentSparks(), {.position = targetAi->Position(), .parent = object()})
        .ShowHit(true);
}

void ElectrowallLightning::onUpdate() {
    // One that the wall has just let go must not shock its enemy again.
    if (weapon && !object().isDoomed()) DoDamage();
}

void ElectrowallLightning::DoDamage() {
    // Without an enemy the bolt goes too, but nothing is counted towards the achievement.
    if (!targetAi) return object().destroy();
    ShootToTarget(targetAi->Position());
    MakeChannelDamage(*targetAi);
    if (targetAi->Life() > 0) return;

    AchievmentMain::SendEvent(AchievmentMain::AchievementID::GrandShocker, 1);
    object().destroy();
}

void ElectrowallLightning::MakeChannelDamage(IChannelDamageTaker& taker) {
    // Damage is a rate per second: 50 over a frame of 0.02 seconds takes 1 life.
    taker.LoseLife(damage * XTime::DeltaTime());
    taker.TakeChannelDamage(*this);
}

}  // namespace arkon
