/*
 * Puts up a force field from the item's template, with a hum and dimmed light, and takes them down
 * in OnTurnOff. The static shieldOn is true in between. The soldiers are sent on by a call booked
 * at turn-off, which Clear can still drop. HideShieldVfx closes just the field and its progress
 * bar, and leaves shieldOn and the hum to OnTurnOff.
 */
#include "specials/kinds/SpecialShield.h"

#include "battle/level/Level.h"
#include "core/audio/SoundRK.h"
#include "engine/Log.h"
#include "engine/scene/Template.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialProgress.h"
#include "specials/items/Shield.h"
#include "specials/kinds/Common.h"
#include "units/infantry/UnitVandal.h"

namespace arkon {

namespace {
constexpr glm::vec3 kItemPlace{103, 22, 102};
constexpr float kLightReturnSeconds = 2;
constexpr float kRetargetDelay = 1.5f;  ///< Seconds.
}  // namespace

void SpecialShield::TurnOn() {
    SpecialContinious::TurnOn();
    shieldOn = true;
    shGO = engine::instantiate(*specialContiniousItem->get<Shield>(), {.position = kItemPlace});
    DimField();
    shGO->Show(timeToExist);
    SoundRK::PlayOnce(audioClips[Up]);
    Level::instance->isShieldSpecialWork = true;
    audioSource = SoundRK::CreateSound(audioClips[Hum], true);
}

void SpecialShield::OnTurnOff() {
    engine::logInfo("OnTurnOff SpeciaShield");
    SpecialContinious::OnTurnOff();
    shieldOn = false;
    if (audioSource) audioSource->Destroy();
    // With no field up, the closing sound is left out too.
    if (shGO) {
        shGO->HideShield();  // Its own timer runs on game time, and is late when that is slowed.
        SoundRK::PlayOnce(audioClips[Down]);
        shGO->object().destroy();
    }
    RestoreFieldLight(kLightReturnSeconds);
    callAfter(kRetargetDelay, &SpecialShield::RetargetEnemies);
}

void SpecialShield::Clear() {
    SpecialContinious::Clear();
    Init();
    // Stays last: should the base Clear turn the special off, that books RetargetEnemies anew.
    cancelCalls();  // There is no tower left to go for.
}

void SpecialShield::HideShieldVfx() {
    if (!shGO) return;
    shGO->HideShield();
    LevelUIController::instance->ProgressBar().StopProgress(specialName);
}

void SpecialShield::RetargetEnemies() {
    for (const auto& enemy : ActiveEnemies()) {
        // The cast gives null for other kinds of enemy, which are passed over.
        if (enemy.as<UnitVandal>()) enemy->EndSpecialShieldContact();
    }
}

}  // namespace arkon
