/*
 * Drives a cart into range, fires its single rocket and ends the cart with it. Attack, TurnOnFire
 * and Launch follow one another through delayed calls, which CancelAttack can break off. Lightning
 * interrupts this, and after a shock and a short daze the cart searches again from the start.
 * Launching and bursting both finish in Death, which lets the pilots out if the cart had fired up.
 */
#include "units/machines/UnitRocketLauncher.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "battle/tower/ArkonScript.h"
#include "battle/world/CameraQuake.h"
#include "core/device/TextureSelector.h"
#include "units/base/MyRunOver.h"
#include "units/machines/Pilots.h"
#include "units/remains/Remains.h"
#include "units/shots/UnitRocketLauncherWeapon.h"

namespace arkon {
namespace {

constexpr float kRampClipSpeed = 2;
constexpr float kRampTime = 1;  ///< Seconds until the fire-up.
constexpr float kAimHeight = 20;
constexpr float kShockPerSecond = 2;  ///< Seconds of shock after each second of a bolt.
constexpr float kLeastShock = 0.2f;
constexpr float kDazedClipSpeed = 0.25f;
constexpr float kDazedTime = 0.5f;

/// Carts spread out, and come nearer on a tablet, whose screen is narrower.
int RangeJitter() {
    engine::Random& random = engine::rulesRandom();
    // Added to the attack range: with 300, a phone gives 270 to 349 and a tablet 161 to 260.
    return TextureSelector::IsPhone() ? random.whole(-30, 49) : -random.whole(40, 139);
}

}  // namespace

void UnitRocketLauncher::setSettings(const std::string& name) {
    UnitTech::setSettings(name);
    for (const auto& pilot : pilots) pilots::Configure(*pilot);
}

void UnitRocketLauncher::Load() {
    UnitTech::Load();
    for (const auto& pilot : pilots) pilot->object().setActive(false);
    // The weapon is optional; a cart without one still goes through its attack and ends at Launch.
    if (weapon) LoadRocket();
    distanceAttack += static_cast<float>(RangeJitter());
}

void UnitRocketLauncher::LoadRocket() {
    weapon->object().setActive(false);
    weapon->audioClips = {Clip(Blast), Clip(Flight)};
    weapon->explosionDamage = explosionDamage;
    weapon->radiusExplosion = radiusExplosion;
    weapon->damage = Damage();
}

// The attack

void UnitRocketLauncher::TargetArkon() {
    arkon = ArkonScript::instance;
    SteerTo({TowerPosition().x, Position().y, TowerPosition().z});
}

void UnitRocketLauncher::BeginReSearch() {
    ShowHit(false);  // Frost may have cancelled the end of a shock.
    UnitTech::BeginReSearch();
}

void UnitRocketLauncher::OnSearch() {
    if (IsWithin(distanceAttack)) OnFind();
}

void UnitRocketLauncher::OnFind() {
    UnitTech::OnFind();
    Attack();
}

void UnitRocketLauncher::Attack() {
    if (isAnimator) {
        PlayState("Attack", kRampClipSpeed);
    } else {
        aniTime = FadeTo("attack", aniSpeed);
    }
    // The fire-up comes after a fixed time, whichever kind of model plays the clip and however
    // long that lasts.
    callAfter(kRampTime, &UnitRocketLauncher::TurnOnFire);
}

// These are the attack's two delayed steps. The fired-up flag is left as it is, so a cart stopped
// after TurnOnFire still drops its pilots when it dies.
void UnitRocketLauncher::CancelAttack() {
    cancelCall(&UnitRocketLauncher::TurnOnFire);
    cancelCall(&UnitRocketLauncher::Launch);
}

void UnitRocketLauncher::TurnOnFire() {
    isFiredUp = true;
    rocketFirePS->setActive(true);
    SetShots(true);
    SoundRK::CreateSound(Clip(FireUp), false, waitBeforeAttacks, audioVolume);
    callAfter(waitBeforeAttacks, &UnitRocketLauncher::Launch);
}

void UnitRocketLauncher::Launch() {
    if (weapon) {
        weapon->HoldSound(PlayClip(Flight));
        // The rocket must leave the cart before Death() below, as it has to fly on without it.
        remains::Release(weapon->object());
        // Aims 20 above the target point.
        weapon->ShootToTarget(target + engine::kUp * kAimHeight);
        weapon->taker = arkon;
    }
    Death();
}

// Lightning

void UnitRocketLauncher::TakeChannelDamage(IChannelDamageDealer& /*dealer*/) {
    if (ExplodeIfDead()) return;
    Interrupt();
    aiScript->Stop();
    PlayState("Shock", 1);
    ShowHit(true);
}

void UnitRocketLauncher::StopTakeChannelDamage(IChannelDamageDealer& /*dealer*/, float channelTime) {
    if (ExplodeIfDead()) return;
    // A bolt of 1.5 seconds shocks it for 2 * 1.5 + 0.2 = 3.2 seconds; even the briefest leaves
    // 0.2.
    callAfter(kShockPerSecond * channelTime + kLeastShock, &UnitRocketLauncher::StopLightningShock);
    KnockBack(channelTime);
    EndLightning(channelTime);
}

void UnitRocketLauncher::StopLightningShock() {
    ShowHit(false);
    // The shock is over but the cart stays dazed for another half second, idling at a quarter of
    // the clip's speed, before it searches again.
    state = States::Idle;
    PlayState("Idle", kDazedClipSpeed);
    callAfter(kDazedTime, &UnitRocketLauncher::BeginReSearch);
}

void UnitRocketLauncher::ShowHit(bool hit) const {
    for (const HitLook& look : hitLooks) look.Show(hit);
}

// The end

void UnitRocketLauncher::Burst() {
    SoundRK::PlayOnce(Clip(Blast));
    SplashDamage& splash = engine::instantiate(CommonResources::instance->GetRocketLauncherSplash());
    splash.SetScale(DeviceScale());
    Detonate(splash, kHullHeight, kHullBlastDelay.Draw());
    CameraQuake::Quake(1, 3, 0);
    Death();
}

void UnitRocketLauncher::Death() {
    // The exchange clears the flag, so the pilots are dropped once at most, and before the base
    // class ends the cart. A cart killed before its fire-up drops nobody.
    if (std::exchange(isFiredUp, false)) DropPilots();
    UnitTech::Death();
}

void UnitRocketLauncher::DropPilots() {
    for (const auto& pilot : pilots) {
        pilot->needShowHit = false;
        pilot->isFallFromExplosion = true;
        // The first pilot falls forward and any others back, with no speed of their own.
        pilots::Drop(*pilot, pilot == pilots.front() ? UnitVandal::FallTo::Forward : UnitVandal::FallTo::Back, 0);
    }
}

}  // namespace arkon
