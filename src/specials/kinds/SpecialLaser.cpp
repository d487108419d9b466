/*
 * Lends the tower the weapon on the special's item, with a glow and particle tint to match, and
 * hands the old weapon back on turn-off. TurnOn first ends a rival special that is still running,
 * and then stores the tower's present weapon. TurnOn and OnTurnOff have to alternate, since a
 * second start in a row would store the laser as the weapon to return to. The glow and tint are
 * not stored: turn-off sets the idle ones.
 */
#include "specials/kinds/SpecialLaser.h"

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/tower/TouchManager.h"
#include "battle/weapons/WeaponArkonParent.h"
#include "battle/weapons/WeaponChanger.h"
#include "battle/world/LightController.h"
#include "core/audio/SoundRK.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"

namespace arkon {

namespace {

// Seconds
constexpr float kLightFade = 2;
constexpr float kSoundFade = 3;
constexpr float kHumDelay = 1.7f;

const engine::Color kLaserTint{1, 0.42f, 0.25f, 1};
const engine::Color kUsualTint{0, 1, 0.82f, 1};

void DressTower(WeaponChanger::Glow glow, engine::Color tint) {
    const ArkonScript& tower = *ArkonScript::instance;
    tower.SetGlow(WeaponChanger::instance->glowEffects[glow]);
    // Either particle system may be missing.
    for (const auto& particles : {tower.glowPS, tower.lightControlPS}) {
        if (particles) particles->setStartColor(tint);
    }
}

}  // namespace

void SpecialLaser::TurnOn() {
    Level::instance->isLaserSpecialWork = true;
    LightController::SetIntensity(LightController::specialIntensity, kLightFade);
    if (concurent && concurent->exist) {
        engine::logInfo("Concurent exist = TrueSelf exist = {}", exist ? "True" : "False");
        // Done before the laser's own set-up, so that nothing the rival resets on its way out can
        // undo it.
        concurent->OnTurnOff();
    }
    SpecialContinious::TurnOn();

    ArkonScript& tower = *ArkonScript::instance;
    // Stores the old weapon and installs the laser in one step.
    lastWeapon = std::exchange(tower.lightningPreFab, specialContiniousItem->get<WeaponArkonParent>());
    tower.specialWeaponActive = true;
    DressTower(WeaponChanger::LaserGlow, kLaserTint);

    audioSource = SoundRK::PlayOnce(audioClips[Charge], 0);
    // Without a charge sound the hum is not booked either.
    if (!audioSource) return;
    audioSource->SetToOn(kSoundFade, 1);
    // The hum joins after 1.7 seconds, while the charge sound's fade of 3 seconds is still under
    // way.
    callAfter(kHumDelay, &SpecialLaser::LaserBgSound);
}

void SpecialLaser::LaserBgSound() {
    sourceBgLoop = SoundRK::CreateSound(audioClips[Hum], true);
}

void SpecialLaser::OnTurnOff() {
    Level::instance->isLaserSpecialWork = false;
    LightController::SetIntensity(LightController::GetIntensityForLocation(), kLightFade);
    SpecialContinious::OnTurnOff();

    ArkonScript& tower = *ArkonScript::instance;
    tower.lightningPreFab = lastWeapon;
    DressTower(WeaponChanger::IdleGlow, kUsualTint);
    TouchManager::instance->ClearTrackers();
    tower.specialWeaponActive = false;

    for (const auto& sound : {audioSource, sourceBgLoop}) {
        // The hum's reference stays null until LaserBgSound has run for the first time.
        if (sound) sound->SetToOff(kSoundFade);
    }
}

}  // namespace arkon
