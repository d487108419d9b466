/*
 * Runs a cycle of aiming, firing and reloading that passes between the soldier and his missile.
 * AttackAni holds the first pose of the clip, ReleaseAim lets it run and books Shoot, and the
 * missile's impact calls Reload, which ends in a new search. With no missiles left, OnFind sends
 * him away instead.
 */
#include "units/soldiers/UnitMissiler.h"

#include "core/settings/XMLTest.h"
#include "core/timing/UIAnimation.h"
#include "engine/animation/ClipPlayer.h"
#include "units/soldiers/UnitMissilerWeapon.h"

namespace arkon {
namespace {

constexpr std::string_view kFireClip = "attack2";
constexpr int kLeastCloseIn = 5;
constexpr int kMostCloseIn = 54;
constexpr float kFlightTime = 0.25f;
constexpr float kScaleInHand = 0.1f;

// Shares of a clip
constexpr float kEarlyShotAt = 0.5f;
constexpr float kInHandAt = 0.3f;
constexpr float kInLauncherAt = 0.7f;

}  // namespace

void UnitMissiler::setSettings(const std::string& name) {
    ExplosiveSoldier::setSettings(name);
    shot = XMLTest::GetInt(name, "Shots");
}

void UnitMissiler::Load() {
    ExplosiveSoldier::Load();
    weapon->audioClips = {Clip(Impact)};
    distanceAttackOffset = DrawRangeOffset();
    CloseInOnTablet(kLeastCloseIn, kMostCloseIn);
}

void UnitMissiler::OnSearch() {
    if (IsInRange(distanceAttack + distanceAttackOffset)) OnFind();
}

void UnitMissiler::OnFind() {
    if (shot <= 0) {
        Stop();
        return RunAway();
    }
    ExplosiveSoldier::OnFind();
    FaceWall();
}

void UnitMissiler::RunAway() {
    // Steps of a shot or a reload that are still booked must not go off while he flees.
    cancelCalls();
    TurnAndFlee();
}

// Firing

void UnitMissiler::AttackAni() {
    // The parent tells whether a missile is loaded: after an impact it hangs on the soldier
    // himself, and SetInWeapon brings it back to the slot.
    if (weapon->object().parent() != slot) return Reload();
    aniTime = FadeTo(kFireClip, aniSpeed);
    animations->setSpeed(kFireClip, 0);  // Its first pose is the aim.
    // With waitBeforeAttacks at 2 and a clip of 1.2 s, he aims for 2 s and fires at 3.2 s.
    callAfter(waitBeforeAttacks, &UnitMissiler::ResumeAni);
}

void UnitMissiler::CancelAttack() {
    // Both halves of the shot are dropped, since Shoot is booked only once the aim has been
    // released.
    cancelCall(&UnitMissiler::ResumeAni);
    cancelCall(&UnitMissiler::Shoot);
    cancelCall(&UnitMissiler::TakeInHand);
    cancelCall(&UnitMissiler::SetInWeapon);
    cancelCall(&UnitMissiler::BeginReSearch);
}

void UnitMissiler::ResumeAni() {
    ReleaseAim(1);
}

void UnitMissiler::StopAttackAniFor(float secs) {
    UIAnimation::DoCall(*this, [this] { ReleaseAim(kEarlyShotAt); }, secs);
}

void UnitMissiler::ReleaseAim(float share) {
    animations->setSpeed(kFireClip, aniSpeed);
    callAfter(share * aniTime, &UnitMissiler::Shoot);
}

void UnitMissiler::Shoot() {
    --shot;
    // Wherever the missile hangs, it is seated first, so that it leaves from the launcher.
    SetInWeapon();
    weapon->taker = arkon;
    weapon->damage = damage;
    weapon->time = kFlightTime;
    weapon->ShootToTarget(target);

    PlayClip(Launch);
    // Switching it off first makes the smoke start afresh when it is still on from the last shot.
    smokeBack->setActive(false);
    smokeBack->setActive(true);
}

// Reloading

void UnitMissiler::Reload() {
    if (shot <= 0) return BeginReSearch();
    aniTime = FadeTo("reload", aniSpeed);
    // In a reload clip of 2 s, the missile is in his hand at 0.6 s and in the launcher at 1.4 s.
    callAfter(kInHandAt * aniTime, &UnitMissiler::TakeInHand);
    callAfter(kInLauncherAt * aniTime, &UnitMissiler::SetInWeapon);
    callAfter(aniTime, &UnitMissiler::BeginReSearch);
}

void UnitMissiler::TakeInHand() {
    weapon->PutIn(*hand, kScaleInHand);
}

void UnitMissiler::SetInWeapon() {
    weapon->PutIn(*slot);
}

void UnitMissiler::Ignite() {
    Burn({.time = {2.5f, 3},
          .speedShare = {0.6f, 0.8f},
          .clipSpeed = {2.5f, 2.5f},
          .charLead = {1.3f, 1.4f},
          .deathLead = 0.5f,
          .bone = "chain_root1",
          .keepsShadow = true});
}

}  // namespace arkon
