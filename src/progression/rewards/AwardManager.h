#pragma once

#include <cstdint>
#include <string>

#include "core/localization/ILocalized.h"
#include "engine/scene/Component.h"

namespace arkon {

/// Presents a reward on the hub's panel or the victory screen's, and carries out what waits for the player's OK.
class AwardManager : public engine::Component, public ILocalized {
public:
    enum class Mode : std::uint8_t {
        rewardMoney,
        rewardMoneyAds = 2,
        rewardRepair,  ///< Given on the OK.
        rewardDaily,
        reward2xMoney,
        rewardUranus,  ///< Given on the OK.
    };

    static inline engine::Ref<AwardManager> instance;

    void onCreate() override { instance = this; }

    /// Saves the money first, so that quitting at the panel loses nothing.
    void PayMoney(Mode awardMode, int amount);
    /// Replaces a reward that is still showing.
    void ShowAward(Mode awardMode, float prevScoreMoney, float currentScoreMoney);
    /// The panels' button.
    void OnGetAwardHandler();
    /// Closes the panel of the reward shown.
    void HideAward();

    /// It has nothing of its own to load.
    void LoadResources() {}
    void UnLoadResources() {}
    void DoLocalize() override;

private:
    std::string repaired;
    std::string refilled;
    Mode currentAwardMode = Mode::rewardMoney;
    float prevScore = 0;
    float currentScore = 0;
};

}  // namespace arkon
