/*
 * Sorts harm into two outcomes: a machine with no life left explodes, and a survivor is stunned,
 * held or slowed. Explosion is the single gate to the virtual Burst and lets it through only while
 * the machine isn't dead, so the kinds vary Burst and needn't repeat the check. A stun runs from
 * TakeCharge, which stalls the machine, to a delayed UnCharge, which sends it searching again.
 */
#include "units/machines/UnitTech.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "core/settings/XMLTest.h"
#include "core/timing/UIAnimation.h"
#include "engine/scene/Template.h"

namespace arkon {
namespace {

constexpr float kSplashDelay = 1;  ///< Seconds.
constexpr float kBurningShare = 0.5f;
constexpr float kKnockPerSecond = 100;  ///< Units for each second of a bolt.
constexpr float kKnockTime = 1.5f;

}  // namespace

void UnitTech::setSettings(const std::string& name) {
    AiControll::setSettings(name);
    explosionDamage = XMLTest::GetFloat(name, "explosionDamage");
    radiusExplosion = XMLTest::GetFloat(name, "radiusExplosion");
}

void UnitTech::Load() {
    AiControll::Load();
    SetShots(false);
    // Taken from `lifeMax` as it stands now, so later changes to it don't move the thresholds.
    // With 1000 life the stuns come at 500 and 250 and last 1.25 and 0.625 seconds.
    lifeChargedNeed = PercentCharged * lifeMax;
    lifeDamagedNeed = PercentDamaged * lifeMax;
    chargedTime = PercentLifeToTime * lifeChargedNeed;
    damagedTime = PercentLifeToTime * lifeDamagedNeed;
}

void UnitTech::onUpdate() {
    if (!isDelayed) AiControll::onUpdate();
}

void UnitTech::onTriggerEnter(engine::Collider& other) {
    if (ArrivesAt(other)) OnFind();
}

// Lightning

void UnitTech::TakeChannelDamage(IChannelDamageDealer& dealer) {
    if (ExplodeIfDead()) return;
    HitLightning(dealer);
    TakeCharge();
}

// Each stun comes once at most, and the second has to wait until the first is over. If life falls
// from 520 to 240 during the first stun, nothing more happens until a bolt strikes again after
// UnCharge. A single hit from 600 to 200 still brings the first stun, not the second.
void UnitTech::TakeCharge() {
    if (!isCharged) {
        if (life > lifeChargedNeed) return;
        ChargeTaken();
        isCharged = true;
        isControlled = false;
        callAfter(chargedTime, &UnitTech::UnCharge);
    } else if (!isDamaged && isControlled && life <= lifeDamagedNeed) {
        DamagedTaken();
        isDamaged = true;
        isControlled = false;
        UIAnimation::DoCall(*this, [this] { UnCharge(); }, damagedTime);
    }
}

void UnitTech::Stall() {
    Stop();
    SetShots(false);
}

void UnitTech::UnCharge() {
    isControlled = true;
    // A machine that is frozen when its stun runs out gets its control back but isn't set moving.
    if (!IsFrozen()) BeginReSearch();
}

void UnitTech::KnockBack(float channelTime) {
    const ScatterTo fallType = runAway > 0 ? ScatterTo::Back : ScatterTo::Forward;
    // Only z changes. Facing -1 in z with `runAway` above 0, a machine held for half a second gets
    // -1 * -1 * 100 * 0.5, so it slides 50 units along kForward.
    const float shift = object().forward().z * static_cast<float>(fallType) * kKnockPerSecond * channelTime;
    engine::tweenPosition(object(), Position() + engine::kForward * shift, kKnockTime).ease(engine::Ease::OutQuart);
}

// Other harm

void UnitTech::TakeSplashDamage(ISplashDealer& /*dealer*/) {
    if (!ExplodeIfDead()) Delay(kSplashDelay);
}

void UnitTech::Delay(float time) {
    isDelayed = true;
    UIAnimation::DoCall(*this, [this] { isDelayed = false; }, time);
}

void UnitTech::TakeIgnite(IIgniteDealer& /*dealer*/) {
    // A machine that stands still is left alone, since the next line would give it half its speed.
    // That half is taken from `speed`, not from the current speed, so repeated fire doesn't slow
    // it further.
    if (ExplodeIfDead() || currentSpeed <= 0) return;
    SetCurrentSpeed(kBurningShare * speed);
    // Only the clip that is playing slows down.
    const float usual = aniSpeed;
    SetAniSpeed(kBurningShare * usual);
    aniSpeed = usual;
}

void UnitTech::Froze(float time) {
    AiControll::Froze(time);
    SetShots(false);
}

void UnitTech::TakeForce(IForceDealer& dealer) {
    AiControll::TakeForce(dealer);
    SetShots(false);
}

// Exploding

void UnitTech::Explosion() {
    if (!IsDead()) Burst();
}

void UnitTech::ViewSplashExplosion() {
    SplashDamage& splash = engine::instantiate(CommonResources::instance->GetRandomSplash());
    if (!viewSplashes.empty()) splash.explosionPreFab = viewSplashes.front();
    splash.SetScale(DeviceScale());
    Detonate(splash, 0, CommonResources::instance->DoDamageDelay);
}

void UnitTech::Detonate(SplashDamage& splash, float height, float delay) {
    splash.DoDamageDelayed(explosionDamage, radiusExplosion, Position() + engine::kUp * height, delay, *this);
}

}  // namespace arkon
