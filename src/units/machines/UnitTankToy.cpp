/*
 * Shells the tower in a cycle: OnSearch waits for the range, OnFind checks that the tank is on
 * screen, and AttackAni fires and books the next search. A shell's damage is a delayed DoDamage,
 * and that pending call doubles as the sign that a shell is in the air. A bolt cancels the booked
 * search but not the damage; once it ends, StopLightningShock books a new search.
 */
#include "units/machines/UnitTankToy.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "battle/world/CameraQuake.h"
#include "core/device/TextureSelector.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "units/base/MyRunOver.h"
#include "units/shots/ProjectileGenerator.h"

namespace arkon {
namespace {

constexpr float kTabletRangeCut = 70;
constexpr int kLeastJitter = -30;
constexpr int kMostJitter = 49;
constexpr float kShellTime = 1;  ///< Seconds from a shot to its damage.
constexpr float kDazedTime = 0.5f;

}  // namespace

void UnitTankToy::Load() {
    UnitTech::Load();
    // A tank that is already on screen opens fire at once, with no check of the range; otherwise
    // OnFind itself sends it searching.
    OnFind();
    particlesName = "tankToy";
    muzzlePS->object().setParent(object());
    if (!TextureSelector::IsPhone()) distanceAttack -= kTabletRangeCut;
}

// The attack

void UnitTankToy::OnSearch() {
    // The range is drawn anew at each check: with `distanceAttack` at 300 it runs from 270 to 349,
    // so tanks of one kind stop at different distances.
    if (IsWithin(distanceAttack + static_cast<float>(engine::rulesRandom().whole(kLeastJitter, kMostJitter)))) OnFind();
}

void UnitTankToy::OnFind() {
    if (!IsSeeByMainCamera(Position())) return BeginReSearch();
    UnitTech::OnFind();
    AttackAni();
    engine::logInfo("TANK OnFind called!!!!!");
    aiScript->SetLookAt({Position().x, Position().y, target.z});
}

void UnitTankToy::AttackAni() {
    // While the last shell is still in flight no other is fired, but the next search is booked all
    // the same, so the tank gets another try.
    if (!shootOnTheWay()) Shoot();
    callAfter(waitBeforeAttacks, &UnitTankToy::BeginReSearch);
}

void UnitTankToy::Shoot() {
    SoundRK::PlayOnce(Clip(Shot));
    muzzlePS->play();
    PlayState("Shoot", aniSpeed);
    projectileGenerator->projectilesCount = 1;
    projectileGenerator->StartProjectiles();
    callAfter(kShellTime, &UnitTankToy::DoDamage);
}

// Being hurt

void UnitTankToy::TakeChannelDamage(IChannelDamageDealer& /*dealer*/) {
    if (ExplodeIfDead()) return;
    hitLook.Show(true);
    // Without this, a search booked by the last attack could set the tank moving while the bolt
    // still holds it.
    CancelAttack();
    Stop();
}

void UnitTankToy::StopTakeChannelDamage(IChannelDamageDealer& /*dealer*/, float channelTime) {
    if (ExplodeIfDead()) return;
    KnockBack(channelTime);
    EndLightning(channelTime);
    StopLightningShock();
}

void UnitTankToy::StopLightningShock() {
    state = States::Idle;
    PlayState("Damping", 1);
    smokePreFab->setActive(true);
    UIAnimation::DoCall(*this, [this] { hitLook.Show(false); }, kDazedTime);
    callAfter(kDazedTime, &UnitTankToy::BeginReSearch);
}

void UnitTankToy::Burst() {
    UnitTech::Burst();
    const engine::Placement here{.position = Position(), .rotation = object().rotation()};
    Detonate(engine::instantiate(CommonResources::instance->GetTankToySplash(), here), kHullHeight,
             kHullBlastDelay.Draw());
    CameraQuake::Quake(0.7f, 1, 0.5f);
}

}  // namespace arkon
