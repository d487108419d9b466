/*
 * Shows video ads through the service and pays the player when one has been watched to the end.
 * The caller sets rewardMode before ShowRewardedVideo, and Pay reads it only when the service
 * calls back, so it must not change while a video runs. Finishing and failing both start the main
 * theme again, because showing a rewarded video stops the music.
 */
#include "progression/rewards/AdsManagerRK.h"

#include <array>

#include "battle/level/Level.h"
#include "core/audio/MusicRK.h"
#include "core/audio/SoundRK.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Device.h"
#include "gui/menus/YesNoWindow.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/rewards/VideoLocks.h"

namespace arkon {
namespace {

using Mode = AwardManager::Mode;

constexpr float kRestoreCaptionsDelay = 0.2f;  ///< Seconds.

}  // namespace

void AdsManagerRK::onStart() {
    gameId = engine::device().platform == engine::Platform::IPhone ? "arkon-iphone" : "arkon-android";
    service->initialize(gameId, isTestMode);
    service->listener = this;
}

void AdsManagerRK::DoLocalize() {
    if (!BeginLocalize()) return;
    noAdsError = Localization::GetString("AdsManager", "errorNoAdsVideo");
}

void AdsManagerRK::ShowRewardedVideo() {
    MusicRK::StopAllMusic();
    SoundRK::ClearAllSounds();
    DoLocalize();
    service->show(mySurfacingId);
}

void AdsManagerRK::ShowInterstitialAd() const {
    if (service->isReady(service->defaultPlacement())) {
        service->show(service->defaultPlacement());
    } else {
        engine::logInfo("Interstitial ad not ready at the moment! Please try again later!");
    }
}

bool AdsManagerRK::IsAdsReady() {
    // The assignment is intended: it refreshes the stored flag and returns it.
    return isAdsReady = service->isReady(mySurfacingId);
}

int AdsManagerRK::MoneyReward(int slot) const {
    // Slots run from 0 to 2; at() throws for any other.
    const int base = std::array{moneyRewardOne, moneyRewardTwo, moneyRewardThree}.at(slot);
    // The base grows with the level: a base of 500 with a coefficient of 0.05 at level 7 gives 175
    // + 500 = 675, rounded to 700.
    return RoundTo(
        engine::toInt(rewardCoef * static_cast<float>(base * Level::instance->levelNumber) + static_cast<float>(base)));
}

// Rounds to the nearest hundred with halves going up: 1249 gives 1200 and 1250 gives 1300.
int AdsManagerRK::RoundTo(int x) {
    constexpr int kStep = 100;
    const int rest = x % kStep;
    return x - rest + (rest < kStep / 2 ? 0 : kStep);
}

void AdsManagerRK::OnAdReady(std::string_view placement) {
    engine::logInfo("Video ready: {}", placement);
    if (placement == mySurfacingId) isAdsReady = true;
    if (placement == mySurfacingRewardedId) isAdsRewardedReady = true;
}

void AdsManagerRK::OnAdStarted(std::string_view placement) {
    engine::logInfo("Video started: {}", placement);
}

void AdsManagerRK::OnAdFinished(std::string_view /*placement*/, engine::VideoResult result) {
    MusicRK::PlayMusic("mainTheme");
    // A video that ends in any other way brings the music back but pays nothing.
    if (result == engine::VideoResult::Finished) Pay();
}

void AdsManagerRK::Pay() const {
    AwardManager& awards = *AwardManager::instance;
    switch (rewardMode) {
        case Mode::rewardMoneyAds: {
            // Worked out before the lock is set, so the reward belongs to the slot that was
            // current during the video.
            const int reward = MoneyReward(AdsMoneyLock::CurrentSlot());
            AdsMoneyLock::instance->LockAdsMoneyForTime();
            awards.PayMoney(rewardMode, reward);
            break;
        }
        case Mode::reward2xMoney:
            AdsVictoryReward::instance->Lock2xMoneyForTime();
            ScoreMenuRK::instance->MultiplyMoney();
            awards.ShowAward(rewardMode, 0, ScoreMenuRK::instance->earnedMoneyForLevel);
            break;
        case Mode::rewardRepair:
        case Mode::rewardUranus: awards.ShowAward(rewardMode, 0, 0); break;
        default: break;
    }
}

void AdsManagerRK::OnAdError(std::string_view message) {
    engine::logInfo("Video error: {}", message);
    MusicRK::PlayMusic("mainTheme");

    // The message must be loaded before the window is built from it; an interstitial can fail
    // without ShowRewardedVideo having done so.
    DoLocalize();
    YesNoWindow& window = *YesNoWindow::instance;
    window.BlockCanvas(*currentCanvas->get<engine::Canvas>());
    window.CreateYesOnly({*this, &AdsManagerRK::DismissError}, noAdsError);
    window.ShowMessage();
    window.SetYesText(Localization::GetString("AdsManager", "ok"));
}

void AdsManagerRK::DismissError(int /*idx*/) {
    // The window is shared, so the caption set for this error is put back, 0.2 seconds after the
    // button is pressed.
    UIAnimation::DoCall(*this, [] { YesNoWindow::instance->RestoreDefaultTexts(); }, kRestoreCaptionsDelay);
}

}  // namespace arkon
