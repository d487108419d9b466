/*
 * Decides what each kind of harm does to a barrel carrier, who mostly shrugs it off until his life
 * is gone and then explodes. Reaching the wall deals his ordinary damage and then blows him up by
 * the same path.
 */
#include "units/soldiers/UnitBochka.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "core/timing/UIAnimation.h"

namespace arkon {
namespace {

constexpr float kExtraQuakeShare = 0.7f;
constexpr float kCorrosionTime = 1;  ///< Seconds in which a lethal pool eats through the barrel.

}  // namespace

void UnitBochka::DoDamage() {
    ExplosiveSoldier::DoDamage();
    BlowSelfUp();
}

void UnitBochka::ViewSplashExplosion() {
    static constexpr BlastPlan kBlast{.delay = {0.15f, 0.35f}, .quakeAmplitude = 2, .quakeFrequency = 1};
    SetOff(engine::instantiate(CommonResources::instance->GetBarrelSplash()), kBlast,
           engine::looksRandom().whole(FirstBlast, LastBlast));
}

void UnitBochka::TakeChannelDamage(IChannelDamageDealer& /*dealer*/) {
    // Death is checked on every call, but the shock clip starts once, since `playShock` holds
    // until the channel stops.
    if (ExplodeIfDead() || playShock) return;
    playShock = true;
    CutTo("runShock", aniSpeed);
}

void UnitBochka::StopTakeChannelDamage(IChannelDamageDealer& /*dealer*/, float /*channelTime*/) {
    if (!playShock) return;
    playShock = false;
    CutTo("run", aniSpeed);
}

void UnitBochka::TakeToxicDamage(IToxicDealer& dealer) {
    if (IsDead() || !IsDeepIn(dealer)) return;
    Melt();
    life -= dealer.Damage();
    // A death in the pool skips Explosion: he melts, and the blast alone follows after
    // kCorrosionTime.
    if (CheckDeath()) UIAnimation::DoCall(*this, [this] { ViewSplashExplosion(); }, kCorrosionTime);
}

void UnitBochka::TakeForce(IForceDealer& /*dealer*/) {
    if (!enabled()) return;
    cancelCalls();  // The recovery from an earthquake would set him running in mid-air.
    BeHeld();
    SetAniSpeed(0);
}

void UnitBochka::TakeBeginEarthQuake(IEarthQuakeDealer& /*dealer*/) {
    // Marks the state and no more, so a quake does not make him fall here.
    if (!IsDead() && !IsFrozen()) state = States::Quakeed;
}

void UnitBochka::TakeQuakeDamage(IEarthQuakeDealer& dealer) {
    // A quake whose damage is 100 takes 70 here, before the check for death.
    LoseLife(kExtraQuakeShare * dealer.Damage());
    ExplodeIfDead();
}

}  // namespace arkon
