/*
 * Fires bursts on a timer while the gunner closes in, and keeps him to timed bursts once he is in
 * range. OnFind starts a burst or, with no ammo, the flight; AttackAni books the whole burst at
 * once, and BeginReSearch books the next OnFind. The flag startFire links the timers to the
 * damage, which flows only between StartFire and TurnOffFire.
 */
#include "units/soldiers/UnitSubgunner.h"

#include "core/settings/XMLTest.h"
#include "engine/Log.h"
#include "engine/audio/SoundClip.h"
#include "units/shots/ProjectileGenerator.h"

namespace arkon {
namespace {

constexpr int kLeastCloseIn = -5;
constexpr int kMostCloseIn = 64;
constexpr float kFirstBurstWaits = 2;  ///< Times the usual wait.

// A burst lasts so many attack clips and so much of its sound, and the gun opens up a little into the first clip.
constexpr float kClipsPerBurst = 2.5f;
constexpr float kSoundsPerBurst = 0.9f;
constexpr float kFireAt = 0.4f;
constexpr float kBulletsPerSecond = 4;

// One burning gunner in three stays on his feet.
constexpr int kSprinterOdds = 3;
constexpr float kSprintLead = 1;
constexpr Span kSprintClipSpeed{3.1f, 3.6f};

}  // namespace

void UnitSubgunner::setSettings(const std::string& name) {
    Sprayer::setSettings(name);
    ammos = XMLTest::GetInt(name, "Ammos");
}

void UnitSubgunner::Load() {
    Sprayer::Load();
    // This timer lets him fire before he is in range. With waitBeforeAttacks at 1.5, the first
    // burst is due after 3 s.
    callAfter(kFirstBurstWaits * waitBeforeAttacks, &UnitSubgunner::OnFind);
    distanceAttackOffset = DrawRangeOffset();
    CloseInOnTablet(kLeastCloseIn, kMostCloseIn);
}

// The approach

void UnitSubgunner::OnSearch() {
    if (!IsInRange(distanceAttack + distanceAttackOffset)) return;
    // The timer from the approach gives way to a new one, so that he doesn't find his target
    // twice.
    cancelCall(&UnitSubgunner::OnFind);
    Stop();
    callAfter(waitBeforeAttacks, &UnitSubgunner::OnFind);
}

void UnitSubgunner::BeginReSearch() {
    // A burst's last timer may run after his death, and must not set him searching again.
    if (IsDead()) return;
    Sprayer::BeginReSearch();
    callAfter(waitBeforeAttacks, &UnitSubgunner::OnFind);
}

void UnitSubgunner::OnFind() {
    if (ammos > 0) {
        Sprayer::OnFind();
        FaceWall();
    } else {
        RunAway();
    }
    engine::logInfo("ammo = {}", ammos);
}

void UnitSubgunner::Stop() {
    Sprayer::Stop();
    TurnOffFire();
}

void UnitSubgunner::RunAway() {
    if (runAway <= 0) return;
    TurnAndFlee();
    engine::logInfo("RunAwawy");
}

// The burst

void UnitSubgunner::AttackAni() {
    cancelCall(&UnitSubgunner::OnFind);
    // Out of the camera's sight he goes on without firing, and no burst is used up.
    if (!IsSeeByMainCamera(Position())) return BeginReSearch();

    --ammos;
    aniTime = CutTo(DrawAttackClip(), aniSpeed);
    const AudioClip sound = Clip(Burst);
    // A clip of 0.4 s and a sound of 2 s make 1 + 1.8 = 2.8 s. That gives 11 - 1 = 10 bullets,
    // with the gun opening up at 0.16 s. Without a sound, the clips alone set the length.
    const float secondsAttack = kClipsPerBurst * aniTime + (sound ? kSoundsPerBurst * sound->length() : 0);
    callAfter(secondsAttack, &UnitSubgunner::TurnOffFire);
    projectileGenerator->projectilesCount = engine::toInt(kBulletsPerSecond * secondsAttack) - 1;
    callAfter(kFireAt * aniTime, &UnitSubgunner::StartFire);
    callAfter(secondsAttack, &UnitSubgunner::BeginReSearch);
}

void UnitSubgunner::CancelAttack() {
    cancelCall(&UnitSubgunner::OnFind);
    cancelCall(&UnitSubgunner::StartFire);
    cancelCall(&UnitSubgunner::TurnOffFire);
    cancelCall(&UnitSubgunner::BeginReSearch);
    // The timer that would have silenced the gun has just been cancelled, so it must be done here.
    TurnOffFire();
}

void UnitSubgunner::StartFire() {
    audioSource = PlayClip(Burst);
    projectileGenerator->StartProjectiles();
    startFire = true;
    BeginChannel();
}

void UnitSubgunner::OnAttacking() {
    // He counts as attacking before the gun opens up, so the damage waits for the flag.
    if (startFire) DoDamage();
}

void UnitSubgunner::TurnOffFire() {
    // Several paths lead here, some with the gun already silent; then there may be no sound to
    // end.
    startFire = false;
    if (audioSource) audioSource->Destroy();
}

// Burning

void UnitSubgunner::Ignite() {
    TurnOffFire();
    Burn({.time = {1.8f, 2},
          .speedShare = {1.2f, 1.4f},
          .clipSpeed = {2.4f, 2.6f},
          .charLead = {1.2f, 1.3f},
          .deathLead = -1});
}

void UnitSubgunner::Flounder(const BurnPlan& plan, float burnTime) {
    if (engine::rulesRandom().index(kSprinterOdds) == 0) {
        // With a burnTime of 1.9 s this starts after 0.9 s and leaves 1 s of sprinting. The base
        // class's Flounder is skipped for him.
        FlailAfter(burnTime - kSprintLead, plan.speedShare, kSprintClipSpeed);
    } else {
        Sprayer::Flounder(plan, burnTime);
    }
}

}  // namespace arkon
