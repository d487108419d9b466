/*
 * Keeps the current profile's energy and refills it up to a limit. While the game runs, a routine
 * adds to the held value; for time away, Restore works out the gain from the saved energy and the
 * saved start time. Hold sets the value and notes which profile it belongs to, and Write saves it,
 * with a new start time when asked. The saved energy and start time belong together, since
 * Refilled adds the time since that start to that energy.
 */
#include "progression/energy/UranusEnergy.h"

#include <algorithm>

#include "core/save/Prefs.h"
#include "engine/Log.h"
#include "engine/canvas/ValueBar.h"
#include "engine/platform/Calendar.h"
#include "gui/menus/Elements.h"
#include "menus/hub/TransitionMenuRK2.h"

namespace arkon {
namespace {

// Saved games are found by these endings: a changed one would leave a profile's energy behind
// under its old key.
constexpr std::string_view kEnergySuffix = "UranusEnergy";
constexpr std::string_view kStartSuffix = "UranusEnergyStartRestoreUranusTime";

std::string energyKey() {
    return Prefs::GetString("playerName", "").append(kEnergySuffix);
}
std::string startKey() {
    return Prefs::GetString("playerName", "").append(kStartSuffix);
}

/// 0 when the start is missing or unreadable, or the clock has been set back past it.
double secondsSinceSaved() {
    const auto start = engine::parseDateTime(Prefs::GetString(startKey(), ""));
    return start ? std::max(0.0, std::chrono::duration<double>(engine::now() - *start).count()) : 0;
}

}  // namespace

void UranusEnergy::onApplicationFocus(bool focused) {
    if (focused) {
        SaveState(true);
    } else {
        StopRestoring();
        Restore();
    }
}

void UranusEnergy::onApplicationPause(bool paused) {
    // StartRestoring does nothing while `restoreActive` is set, so the old routine has to go
    // before Restore can start another.
    if (!paused) StopRestoring();
    Restore();
    // Restore has just counted the time up to now, so the start moves to now with it. With 10
    // saved and 5 gained, writing 15 beside the old start would count those 5 again.
    if (paused) SaveState(true);
}

void UranusEnergy::CreateUranus() {
    // A saved energy is what marks a profile as an existing one; without it the player gets the
    // first grant.
    if (Prefs::CheckKey(energyKey())) {
        engine::logInfo("Restore uranus for existed player...");
        Restore();
        return;
    }
    engine::logInfo("Create uranus new...");
    Hold(kGrant);
    Write(false);
    UpdateUranusEnergyUI();
}

// With a limit of 30 and 0.1 a second, 20 saved a minute ago gives 26, and an hour ago 30. A
// missing energy counts as full, and a missing start adds nothing.
int UranusEnergy::Refilled() const {
    const int saved = Prefs::GetIntOr(energyKey(), maxUranusEnergy);
    return std::min(maxUranusEnergy, engine::toInt(saved + restoreCountForSecond * secondsSinceSaved()));
}

void UranusEnergy::Restore() {
    if (!Prefs::CheckKey(energyKey())) {
        Hold(maxUranusEnergy);
        UpdateUranusEnergyUI();
        return;
    }
    Hold(Prefs::GetInt(energyKey()));
    if (uranusEnergy >= maxUranusEnergy) {
        Hold(maxUranusEnergy);
        UpdateUranusEnergyUI();
        return;
    }
    // Without a start there is no time away to count, so the routine goes on from the saved
    // energy.
    if (!Prefs::CheckKey(startKey())) return StartRestoring();

    Hold(Refilled());
    if (uranusEnergy < maxUranusEnergy) return StartRestoring();
    // Shown at once: with the refill stopped, nothing else would show the energy or free the start button.
    UpdateUranusEnergyUI();
    if (restoreActive) {
        StopRestoring();
        TransitionMenuRK2::instance->LockUranusButton();
        CheckEnergyEnough();
    }
}

void UranusEnergy::StartRestoring() {
    // `exchange` sets the flag and tells whether it was set before. A second routine beside the
    // first would double the rate.
    if (!std::exchange(restoreActive, true)) startRoutine(RestoreEnergyByTime());
}

// The gains aren't saved here: Refilled gets them again from the older saved energy and its start
// time.
engine::Routine UranusEnergy::RestoreEnergyByTime() {
    float accumulated = 0;
    while (uranusEnergy < maxUranusEnergy) {
        accumulated += restoreCountForSecond * refreshRoutineInterval;
        // Energy is whole, so small steps are gathered first: at 0.25 a turn, the fourth turn adds
        // 1.
        if (accumulated >= 1) {
            uranusEnergy += engine::toInt(std::exchange(accumulated, 0));
            TransitionMenuRK2::instance->ShowUranusTextVfx();
        }
        // Checked on each turn, so the start button is freed as soon as the energy covers
        // `playingCost`.
        CheckEnergyEnough();
        co_await engine::seconds(refreshRoutineInterval);
    }
    // The last step can go past the limit, so the value is set to it.
    uranusEnergy = maxUranusEnergy;
    restoreActive = false;
    CheckEnergyEnough();
}

void UranusEnergy::StopRestoring() {
    // A stopped routine never reaches its own last lines, so the flag is cleared here; otherwise
    // no refill could start again.
    restoreActive = false;
    stopRoutines();
}

// Takes the cost without checking that it is there; CheckEnergyEnough locks the start button below
// it. The refill then counts from the moment of spending.
void UranusEnergy::SpendEnergy() {
    Hold(uranusEnergy - playingCost);
    Write(true);
    UpdateUranusEnergyUI();
}

// The sum may pass the limit. What is returned is the award, not the new total.
int UranusEnergy::AddUranusEnergy() {
    Hold(uranusEnergy + awardForVictory);
    Write(false);
    return awardForVictory;
}

void UranusEnergy::RestoreUranusEnergy() {
    // Sets the energy to the grant, however much there was, rather than adding to it.
    Hold(kGrant);
    Write(false);
    TransitionMenuRK2::instance->LockUranusButton();
    CheckEnergyEnough();
}

void UranusEnergy::SaveCurrentState() {
    Hold(std::max(uranusEnergy, Refilled()));  // An award may have lifted it over the limit.
    Write(true);
}

void UranusEnergy::SaveState(bool withUpdateTimeStart) {
    // After a change of profile the held energy is still the previous one's, and writing it would
    // put it under the new player's key.
    if (HoldsCurrentProfile() && Prefs::CheckKey(energyKey())) Write(withUpdateTimeStart);
}

// The two names have to differ, or the delete would remove what was just written.
void UranusEnergy::FollowRename(std::string_view oldName, std::string_view newName) {
    const auto keyOf = [](std::string_view name, std::string_view suffix) { return std::string(name).append(suffix); };
    for (const std::string_view suffix : {kEnergySuffix, kStartSuffix}) {
        if (!Prefs::CheckKey(keyOf(oldName, suffix))) continue;
        Prefs::SetString(keyOf(newName, suffix), Prefs::GetString(keyOf(oldName, suffix)));
        Prefs::DeleteKey(keyOf(oldName, suffix));
    }
    // The held energy moves to the new name too; otherwise SaveState would take it for another
    // profile's and skip it until the next Hold.
    if (heldKey == Prefs::KeyOf(keyOf(oldName, kEnergySuffix), Prefs::Num())) {
        heldKey = Prefs::KeyOf(keyOf(newName, kEnergySuffix), Prefs::Num());
    }
}

void UranusEnergy::CheckEnergyEnough() {
    engine::logInfo("CheckEnergyEnough()");
    if (uranusEnergy < playingCost) {
        TransitionMenuRK2::instance->LockStartButton();
    } else {
        TransitionMenuRK2::instance->UnlockStartButton();
    }
    UpdateUranusEnergyUI();
}

void UranusEnergy::UpdateUranusEnergyUI() const {
    engine::SceneObject& hub = *TransitionMenuRK2::instance->transitionMenuCanvas;
    Find<engine::ValueBar>(hub, "AdsUranusGroup/Bar").setValue(uranusEnergy);
    SetText(hub, "AdsGetUranusGroup/Text", std::to_string(uranusEnergy));
}

void UranusEnergy::Hold(int energy) {
    uranusEnergy = energy;
    heldKey = Prefs::KeyOf(energyKey(), Prefs::Num());
}

bool UranusEnergy::HoldsCurrentProfile() const {
    return heldKey == Prefs::KeyOf(energyKey(), Prefs::Num());
}

void UranusEnergy::Write(bool withUpdateTimeStart) const {
    if (withUpdateTimeStart) Prefs::SetString(startKey(), engine::formatDateTime(engine::now()));
    Prefs::SetInt(energyKey(), uranusEnergy);
    Prefs::Save();
}

}  // namespace arkon
