/*
 * Runs a thrower's cycle of approach, throw and reload. OnSearch waits for the range, OnFind halts
 * him and books AttackAni, and halfway through the throw clip Shoot hands the weapon its damage
 * and taker. The cycle then rests on the weapon: its impact calls Reload, which begins the search
 * again, until OnFind finds no shots left and he flees.
 */
#include "units/soldiers/UnitGrenade.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "core/settings/XMLTest.h"
#include "units/base/MyRunOver.h"
#include "units/soldiers/UnitGrenadeWeapon.h"

namespace arkon {
namespace {

constexpr float kFirstThrowRange = 1.8f;  ///< Times the usual.
constexpr int kLeastCloseIn = 30;
constexpr int kMostCloseIn = 69;
constexpr Span kWindUpDelay{0.5f, 0.9f};
constexpr float kReleaseAt = 0.5f;  ///< A share of the throw clip.
constexpr float kFlightTime = 1;
constexpr float kWatchClipShare = 0.5f;

}  // namespace

void UnitGrenade::setSettings(const std::string& name) {
    ExplosiveSoldier::setSettings(name);
    shots = XMLTest::GetInt(name, "Shots");
}

void UnitGrenade::Load() {
    ExplosiveSoldier::Load();
    weapon->launcher = this;
    weapon->time = kFlightTime;
    CloseInOnTablet(kLeastCloseIn, kMostCloseIn);
}

void UnitGrenade::OnSearch() {
    // With a distanceAttack of 100, the first throw comes at 180 and the later ones at 100.
    if (!IsInRange(firstThrow ? distanceAttack : kFirstThrowRange * distanceAttack)) return;
    OnFind();
    firstThrow = true;
}

void UnitGrenade::OnFind() {
    if (shots <= 0) return RunAway();
    callAfter(kWindUpDelay.Draw(), &UnitGrenade::AttackAni);
    Stop();
    state = States::Attacking;
}

void UnitGrenade::AttackAni() {
    if (!weapon->object().active()) return Reload();
    aniTime = FadeTo(firstThrow ? "attack1" : "attack2", aniSpeed);
    callAfter(kReleaseAt * aniTime, &UnitGrenade::Shoot);
    callAfter(aniTime, &UnitGrenade::IdleAni);
}

void UnitGrenade::CancelAttack() {
    // These are the timers that OnFind and AttackAni book. One left running would play the throw
    // or release the grenade after the attack was called off.
    cancelCall(&UnitGrenade::AttackAni);
    cancelCall(&UnitGrenade::Shoot);
    cancelCall(&UnitGrenade::IdleAni);
}

void UnitGrenade::Shoot() {
    // Counted at the release, so a throw cancelled during the wind-up costs no grenade.
    --shots;
    weapon->damage = damage;
    weapon->taker = arkon;
    weapon->ShootToTarget(target);
}

void UnitGrenade::IdleAni() {
    FadeTo("idle", kWatchClipShare * aniSpeed);
    SetCurrentSpeed(0);
    aiScript->Stop();
}

void UnitGrenade::Reload() {
    // With none left the search still begins again, because it is OnFind that turns him to flight.
    if (shots > 0) weapon->PutIn(*slot);
    BeginReSearch();
}

void UnitGrenade::Ignite() {
    Burn({.time = {2, 2.5f},
          .speedShare = {0.8f, 0.9f},
          .clipSpeed = {2.1f, 2.6f},
          .charLead = {1.3f, 1.4f},
          .stumbleLead = {1.3f, 1.5f},
          .deathLead = 0.7f});
}

void UnitGrenade::ViewSplashExplosion() {
    static constexpr BlastPlan kBlast{
        .height = 15, .delay = {0.05f, 0.25f}, .quakeAmplitude = 1, .quakeFrequency = 0.5f};
    SplashDamage& splash = engine::instantiate(CommonResources::instance->GetRandomSplash());
    if (!viewSplashes.empty()) splash.explosionPreFab = viewSplashes.front();
    SetOff(splash, kBlast, Blast);
}

}  // namespace arkon
