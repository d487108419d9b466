// The ways out of the hub, and the battle energy that the way into a battle costs.

#include <fmt/format.h>

#include "battle/level/Level.h"
#include "core/audio/MusicRK.h"
#include "core/audio/SoundRK.h"
#include "engine/canvas/Canvas.h"
#include "menus/fader/BlackScreen.h"
#include "menus/hub/BattleEnergyGauge.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/options/OptionsMenuRK.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/profiles/ProfileMenuRK.h"
#include "progression/skins/SkinMenu.h"

namespace arkon {
namespace {

// LoadBattle waits this long after StartGame. For that time the hub stays in sight, its canvas
// deaf to taps.
constexpr float kStartDelay = 0.37f;  ///< Seconds from Next to the loading screen.

}  // namespace

void TransitionMenuRK2::ArkonUpgrade(int idx) {
    LeaveFor([idx] { UpgradeMenuRK::instance->Create(idx); });
}

void TransitionMenuRK2::GoSkinMenu(int /*idx*/) {
    LeaveFor([] { SkinMenu::instance->Create(); });
}

void TransitionMenuRK2::OnProfiles() {
    LeaveFor([] { ProfileMenuRK::instance->Create(); });
}

// The screen opens inside the switch, after this call has returned, so `openScreen` is moved into
// the callback instead of being held by reference.
void TransitionMenuRK2::LeaveFor(std::function<void()> openScreen) {
    BlackScreen::SwitchScreens([openScreen = std::move(openScreen)] {
        // Next may have been tapped while the switch was under way, and that battle is paid for.
        if (instance->startingBattle) return;
        instance->DestroyElements();
        openScreen();
    });
}

// The hub stays built and just loses its canvas. Closing the options brings it back through
// ShowGlobalMenu.
void TransitionMenuRK2::OnOptions() {
    transitionMenuCanvas->setActive(false);
    OptionsMenuRK::instance->Create();
}

void TransitionMenuRK2::Next(int /*idx*/) {
    // A second tap during the start delay would pay for the same battle twice. StartGame sets the
    // flag before this call ends.
    if (startingBattle) return;
    SpendUranusTextVfx();
    UranusEnergy::instance->SpendEnergy();
    UranusEnergy::instance->StopRestoring();
    StartGame();
}

// Spends nothing itself: with a `playingCost` of 3 the gauge shows "-3", and Next does the paying.
void TransitionMenuRK2::SpendUranusTextVfx() {
    energyGauge->ShowChange(fmt::format("-{}", UranusEnergy::instance->playingCost));
}

void TransitionMenuRK2::StartGame() {
    startingBattle = true;
    // The canvas is still shown until LoadBattle, so its buttons have to be made deaf here.
    transitionMenuCanvas->get<engine::Canvas>()->takesTouches = false;
    SoundRK::PlayOnce(startClip);
    callAfter(kStartDelay, &TransitionMenuRK2::LoadBattle);
}

void TransitionMenuRK2::LoadBattle() {
    DestroyElements();
    loadingCanvas->setActive(true);
    MusicRK::StopAllMusic();
    Level::instance->Load();
}

// Restore goes first, so that the refill offer is judged by the energy it leaves.
void TransitionMenuRK2::RefreshUranusState() {
    UranusEnergy::instance->Restore();
    CheckUranusButtonAvailable();
    UranusEnergy::instance->CheckEnergyEnough();
}

// With a maximum of 5, an energy of 4 offers the refill and 5 withdraws it.
void TransitionMenuRK2::CheckUranusButtonAvailable() {
    energyGauge->OfferRefill(UranusEnergy::instance->uranusEnergy < UranusEnergy::instance->maxUranusEnergy);
}

// Withdraws the offer whatever the energy is, until UnLockUranusButton or the next
// CheckUranusButtonAvailable.
void TransitionMenuRK2::LockUranusButton() {
    energyGauge->OfferRefill(false);
}

void TransitionMenuRK2::UnLockUranusButton() {
    energyGauge->OfferRefill(true);
}

void TransitionMenuRK2::LockStartButton() {
    energyGauge->AllowBattle(false);
}

void TransitionMenuRK2::UnlockStartButton() {
    energyGauge->AllowBattle(true);
}

void TransitionMenuRK2::ShowUranusTextVfx() {
    energyGauge->ShowChange("+1");
}

}  // namespace arkon
