/*
 * Shows which of the hub's money, repair and daily offers can be taken, starts them when their
 * buttons are pressed, and runs the panel that presents a reward. The locks belong to
 * AdsMoneyLock, RepairRestoreAds and DailyManager; the refresh methods only read them and turn the
 * answer into button, invitation and caption through Offer. Rewarded videos go through
 * AdsManagerRK, which is told the kind of reward before the video starts.
 */
#include "menus/hub/RewardSlots.h"

#include <fmt/format.h>

#include "battle/tower/ArkonScript.h"
#include "core/audio/SoundRK.h"
#include "core/save/Prefs.h"
#include "engine/Log.h"
#include "gui/animations/ButtonAnimation.h"
#include "gui/menus/Elements.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/rewards/AdsManagerRK.h"
#include "progression/rewards/AwardPanel.h"
#include "progression/rewards/DailyManager.h"
#include "progression/rewards/VideoLocks.h"

namespace arkon {
namespace {

using Mode = AwardManager::Mode;

const engine::Color adsActiveTextColor = engine::rgb(0xFFF475);
// Offer uses it for the caption of whichever slot has one, not just the daily slot's.
const engine::Color dailyBonusColor = engine::rgb(0xFFCB47);

void Offer(const RewardSlots::Slot& slot, bool offered) {
    SetButtonEnabled(*slot.button, offered);
    slot.invitation->setActive(offered);
    // The money slot comes without a caption. The daily slot must have one, as RefreshDailySlot
    // also tints it directly.
    if (slot.caption) SetTint(*slot.caption, offered ? dailyBonusColor : kDisabledTextColor);
}

}  // namespace

void RewardSlots::Open() const {
    // RefreshAdsMoneySlot returns early while this key is absent, so a new profile gets it before
    // the locks are checked.
    if (!Prefs::CheckKey("AdsMoneySlotLocked")) Prefs::SetInt("AdsMoneySlotLocked", 0);
    AdsMoneyLock::instance->CheckEndTime();
    DailyManager::instance->CheckEndTime();
    RepairRestoreAds::instance->CheckEndTime();
    AdsManagerRK::instance->currentCanvas = TransitionMenuRK2::instance->transitionMenuCanvas;
}

void RewardSlots::RefreshAdsMoneySlot() const {
    if (!Prefs::CheckKey("AdsMoneySlotLocked")) return;
    const int current = AdsMoneyLock::CurrentSlot();
    engine::logInfo("currentAdsMoneySlot = {}", current);
    for (int slot = 0; slot < AdsMoneyLock::kOffers; ++slot) {
        // The array holds three labels and at() throws beyond them, so kOffers can't grow without
        // it. With the current slot at 1, label 1 gets the active colour and the others the
        // disabled one.
        engine::Label& amount = *amounts.at(slot);
        amount.text = fmt::format("+${}", AdsManagerRK::instance->MoneyReward(slot));
        SetTint(amount, slot == current ? adsActiveTextColor : kDisabledTextColor);
    }
    Offer(money, !AdsMoneyLock::instance->IsLocked());
}

void RewardSlots::RefreshRestoreSlot() const {
    // The reward fills both stores, so either one short of its maximum, by any fraction, earns the offer.
    const ArkonScript& tower = *ArkonScript::instance;
    const bool worn = tower.Life() < tower.lifeMax || tower.energy < tower.maxEnergy;
    Offer(repair, worn && !RepairRestoreAds::instance->IsLocked());
}

void RewardSlots::RefreshDailySlot() const {
    ButtonAnimation& pulse = *daily.button->object().get<ButtonAnimation>();
    // Stopped on every refresh and started again only at the end, so neither a locked slot nor a
    // profile without the flag keeps an earlier pulse.
    pulse.StopLeaving();
    // A profile that has never had the flag shows the slot as the hub was built, not as the last profile left it.
    if (!Prefs::CheckKey("DailyBonusLocked")) {
        SetButtonEnabled(*daily.button, true);
        daily.invitation->setActive(true);
        SetTint(*daily.caption, daily.sceneColor);
        return;
    }
    const bool offered = !DailyManager::instance->IsLocked();
    Offer(daily, offered);
    if (offered) pulse.MakeLeaving();
}

void RewardSlots::ShowAwardPanel(bool bShow) const {
    // The tower's glow is off for as long as the panel is up, so each call with true needs a later
    // one with false to bring it back.
    AnimateAwardPanel(*awardsPanelGroup, bShow);
    if (bShow) {
        TransitionMenuRK2::instance->HideArkonModelGlow();
        SoundRK::PlayOnce(awardPanelClip);
    } else {
        TransitionMenuRK2::instance->ShowArkonModelGlow();
    }
}

void RewardSlots::SetIcon(const engine::Sprite& iconSprite) const {
    Find<engine::Image>(*awardsPanelGroup, "Icon").sprite = iconSprite;
}

void RewardSlots::SetText(std::string newText) const {
    // The qualifier is needed: inside the class, the plain name finds this one-argument member and
    // hides the free function.
    arkon::SetText(*awardsPanelGroup, "TextInfo", std::move(newText));
}

void RewardSlots::OnAdsRewardMoneyHandler() const {
    // The mode is set before the video is shown, here and in the next two handlers, so that the
    // video never starts under the mode of an earlier offer.
    AdsManagerRK::instance->rewardMode = Mode::rewardMoneyAds;
    AdsManagerRK::instance->ShowRewardedVideo();
}

void RewardSlots::OnAdsRewardRepairHandler() const {
    AdsManagerRK::instance->rewardMode = Mode::rewardRepair;
    AdsManagerRK::instance->ShowRewardedVideo();
}

void RewardSlots::OnGetUranusHandler() const {
    AdsManagerRK::instance->rewardMode = Mode::rewardUranus;
    AdsManagerRK::instance->ShowRewardedVideo();
}

void RewardSlots::OnDailyBonusHandler() const {
    // Doesn't ask IsLocked itself; it relies on RefreshDailySlot having disabled the button while
    // the lock holds.
    DailyManager::instance->LockDailyBonusForTime();
    DailyManager::instance->TakeBobus();
}

}  // namespace arkon
