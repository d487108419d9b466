/*
 * Runs a flamer's attack as timed bursts, with the flame, its idle pilot and the roar switched
 * together. AttackAni starts a burst and books its end and the next OnFind; CancelAttack takes
 * back those calls and shuts the flame at once. The roar's handle is shared by all the ways to
 * stop, so its closing sound plays once for each roar.
 */
#include "units/soldiers/UnitFlamer.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "engine/Log.h"
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystem.h"

namespace arkon {
namespace {

constexpr Span kBurstTime{2, 6};
constexpr float kSprayClipShare = 0.25f;

}  // namespace

void UnitFlamer::setSettings(const std::string& name) {
    engine::logInfo("UninFlamer SetSettings called settingsName = {}", name);
    Sprayer::setSettings(name);
}

void UnitFlamer::Load() {
    Sprayer::Load();
    SetShotOff();
}

void UnitFlamer::Move() {
    AiControll::Move();  // NOLINT(bugprone-parent-virtual-call): the infantry's would crawl.
}

void UnitFlamer::Stop() {
    Sprayer::Stop();
    SetShotOffWithoutClear();
    EndRoar();
}

void UnitFlamer::StandUp() {
    Rise(1);
    Wear(normalMaterial);
}

// The burst

void UnitFlamer::AttackAni() {
    const float secondsAttack = kBurstTime.Draw();
    aniTime = CutTo(DrawAttackClip(), kSprayClipShare * aniSpeed);
    StartRoar();
    // With a burst of 4 seconds and a wait of 1.5, Stop comes at 4 and OnFind at 5.5.
    callAfter(secondsAttack, &UnitFlamer::Stop);
    callAfter(secondsAttack + waitBeforeAttacks, &UnitFlamer::OnFind);
    SetShotOn(secondsAttack);
    BeginChannel();
}

void UnitFlamer::CancelAttack() {
    // Left waiting, these would stop a later burst short or bring on an attack that was called
    // off.
    cancelCall(&UnitFlamer::Stop);
    cancelCall(&UnitFlamer::OnFind);
    cancelCall(&UnitFlamer::SetShotOffWithoutClear);
    SetShotOff();
}

void UnitFlamer::SetShotOn(float time) {
    shotParticles->play();
    shotIdleParticles->stop();
    callAfter(time, &UnitFlamer::SetShotOffWithoutClear);
}

void UnitFlamer::SetShotOff() {
    if (IsDead()) return;
    shotParticles->stop();
    // Takes away the fire already in the air, which SetShotOffWithoutClear leaves to burn out.
    shotParticles->clear();
    shotIdleParticles->play();
    EndRoar();
}

void UnitFlamer::SetShotOffWithoutClear() {
    // This may come from a timer after he has caught fire, when the idle flame must not be lit
    // again.
    if (IsDead() || isIgnite) return;
    shotParticles->stop();
    shotIdleParticles->play();
}

void UnitFlamer::SetFlameOff() {
    for (const auto& flame : {shotParticles, shotIdleParticles}) {
        flame->stop();
        flame->clear();
    }
}

void UnitFlamer::StartRoar() {
    const AudioClip start = Clip(FlameStart);
    audioSource = SoundRK::CreateSound(start, false, -1, audioVolume);
    if (!audioSource) return;
    // Makes the roar follow him as he moves.
    audioSource->object().setParent(object());
    // The start clip's length is handed over so that the loop follows it instead of cutting in.
    audioSource->PlayNew(Clip(FlameLoop), true, start->length());
}

void UnitFlamer::EndRoar() {
    if (!audioSource) return;
    audioSource->Destroy();
    // Stop and SetShotOff may both get here for one burst, and the empty handle turns the second
    // away.
    audioSource = nullptr;
    PlayClip(FlameEnd);
}

// His end

void UnitFlamer::Ignite() {
    // Comes before Burn, so the weapon and its roar are off by the time he runs in flames.
    SetShotOff();
    Burn({.time = {2, 2.5f},
          .speedShare = {1.1f, 1.2f},
          .clipSpeed = {1.1f, 1.2f},
          .charLead = {1.3f, 1.4f},
          .deathLead = 0.5f});
}

void UnitFlamer::ViewSplashExplosion() {
    static constexpr BlastPlan kBlast{
        .height = 45, .delay = {0.05f, 0.25f}, .quakeAmplitude = 1, .quakeFrequency = 0.5f};
    SetOff(engine::instantiate(CommonResources::instance->GetFlamerSplash()), kBlast,
           engine::looksRandom().whole(FirstBlast, LastBlast));
}

}  // namespace arkon
