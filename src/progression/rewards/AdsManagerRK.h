#pragma once

#include <string>

#include "core/localization/ILocalized.h"
#include "engine/platform/VideoService.h"
#include "engine/scene/SceneObject.h"
#include "progression/rewards/AwardManager.h"

namespace arkon {

/// Shows a video when a screen asks for one, and pays for it when it has been watched to the end.
class AdsManagerRK : public engine::Component, public engine::VideoListener, public ILocalized {
public:
    static inline engine::Ref<AdsManagerRK> instance;

    engine::Ref<engine::VideoService> service;
    std::string gameId;                   ///< The service's name for this game, on this platform.
    std::string mySurfacingId = "video";  ///< The placement that is shown.
    std::string mySurfacingRewardedId = "rewardedVideo";
    bool isTestMode = false;

    // The hub's money offers, which come in turn.
    int moneyRewardOne = 0;
    int moneyRewardTwo = 0;
    int moneyRewardThree = 0;
    float rewardCoef = 0;  ///< The share of an offer that each level adds to it.

    int AdsMoneyRewardMinutesDelay = 0;
    int AdsMoneyMoeny2xMinutesDelay = 0;

    engine::Ref<engine::SceneObject> currentCanvas;  ///< Of the screen that offers videos; an error message locks it.
    bool isAdsReady = false;
    bool isAdsRewardedReady = false;
    AwardManager::Mode rewardMode = AwardManager::Mode::rewardMoney;  ///< What the next finished video pays.

    void onCreate() override { instance = this; }
    void onStart() override;
    void DoLocalize() override;

    /// Pays `rewardMode` when the video has been watched to the end; set it first.
    void ShowRewardedVideo();
    void ShowInterstitialAd() const;
    bool IsAdsReady();

    /// What the offer in `slot` pays at the present level.
    int MoneyReward(int slot) const;
    /// To the nearest hundred, halves up.
    static int RoundTo(int x);

    void OnAdReady(std::string_view placement) override;
    void OnAdStarted(std::string_view placement) override;
    void OnAdFinished(std::string_view placement, engine::VideoResult result) override;
    void OnAdError(std::string_view message) override;

private:
    void Pay() const;
    void DismissError(int idx);

    std::string noAdsError;
};

}  // namespace arkon
