#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace arkon {

/// The energy that starting a battle costs. It refills by the calendar, also while the game is closed: the save holds
/// an amount and the moment at which the profile had it.
class UranusEnergy : public engine::Component {
public:
    static inline engine::Ref<UranusEnergy> instance;

    int maxUranusEnergy = 100;
    int playingCost = 0;
    int awardForVictory = 0;
    float refreshRoutineInterval = 1;  ///< Seconds between the steps of the refill on the hub.
    float restoreCountForSecond = 1;

    int uranusEnergy = 0;

    void onCreate() override { instance = this; }
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { SaveState(true); }

    /// Loads the current profile's energy, or gives a new profile its first.
    void CreateUranus();
    /// Loads the energy, with the refill since it was saved, and goes on refilling.
    void Restore();
    void StopRestoring();

    void SpendEnergy();
    /// The award for a victory, which it answers.
    int AddUranusEnergy();
    /// The reward for a video.
    void RestoreUranusEnergy();

    /// Takes in the refill since the energy was last stored, which nothing has counted while the results are shown.
    void SaveCurrentState();
    /// Saves only an energy that was loaded from the current profile.
    void SaveState(bool withUpdateTimeStart);
    /// The keys begin with the player's name, so they must follow it.
    void FollowRename(std::string_view oldName, std::string_view newName);

    /// Locks the hub's start button while a battle can't be paid for.
    void CheckEnergyEnough();
    /// Shows the energy on the hub's bar and number.
    void UpdateUranusEnergyUI() const;

private:
    static constexpr int kGrant = 100;  ///< What a new profile has, and what a video restores.

    /// The stored energy with the refill since its start time, up to the limit.
    int Refilled() const;
    /// Unless it runs already.
    void StartRestoring();
    void Hold(int energy);
    bool HoldsCurrentProfile() const;
    void Write(bool withUpdateTimeStart) const;
    engine::Routine RestoreEnergyByTime();

    std::string heldKey;  ///< The store key that `uranusEnergy` came from; empty until then.
    bool restoreActive = false;
};

}  // namespace arkon
