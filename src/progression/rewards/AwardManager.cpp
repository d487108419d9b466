/*
 * Turns a reward into a saved balance, a panel and a follow-up action. Money goes through
 * PayMoney, which stores the new balance before ShowAward opens the panel, while repair and energy
 * are carried out in OnGetAwardHandler when the button is pressed. ShowAward records the mode and
 * both balances, and the later button press and HideAward depend on that record to choose the
 * screen and the action. The doubled victory money uses ScoreMenuRK; the other modes use
 * RewardSlots.
 */
#include "progression/rewards/AwardManager.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/level/Level.h"
#include "core/save/Prefs.h"
#include "menus/hub/RewardSlots.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/results/MoneyText.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/rewards/VideoLocks.h"

namespace arkon {
namespace {

using Mode = AwardManager::Mode;

// The default branch serves the modes without an icon of their own: rewardMoneyAds, rewardDaily
// and reward2xMoney.
engine::Sprite IconOf(Mode mode) {
    const auto load = [](std::string_view path) { return engine::Sprite::load(MenuParentNew::MenuPath(path)); };
    switch (mode) {
        case Mode::rewardMoney: return load("/NewMenuShop/Money3");
        case Mode::rewardRepair: return load("/NewTransitionMenu/New/RepairKey");
        case Mode::rewardUranus: return load("/NewTransitionMenu/GlobalMenu/UranusIcon");
        default: return load("/NewMenuShop/Money1");
    }
}

// A template because the two screens are used through the same three calls; a screen passed here
// must offer SetIcon, SetText and ShowAwardPanel.
template <class Screen>
void Present(Screen& screen, Mode mode, std::string text) {
    screen.SetIcon(IconOf(mode));
    screen.SetText(std::move(text));
    screen.ShowAwardPanel(true);
}

}  // namespace

void AwardManager::PayMoney(Mode awardMode, int amount) {
    const float before = Prefs::GetFloatOr("playerScore", 0);
    const float after = before + static_cast<float>(amount);
    Prefs::SetFloat("playerScore", after);
    // The level keeps its own copy of the balance, which has to match the stored one.
    Level::instance->levelScore = after;
    Prefs::Save();
    ShowAward(awardMode, before, after);
}

void AwardManager::DoLocalize() {
    if (!BeginLocalize()) return;
    repaired = Localization::GetString("Rewards", "repaired");
    refilled = Localization::GetString("Rewards", "refilled");
}

void AwardManager::ShowAward(Mode awardMode, float prevScoreMoney, float currentScoreMoney) {
    DoLocalize();
    currentAwardMode = awardMode;
    // The old balance is rounded up and the new one cut down, so that fractions can't inflate the
    // gain. Going from 1000 to 1250 gives 250.
    prevScore = std::ceil(prevScoreMoney);
    currentScore = currentScoreMoney;

    const float gain = std::trunc(currentScore) - prevScore;
    std::string text = "+$" + WithThousands(gain);
    if (awardMode == Mode::rewardRepair) text = fmt::format("<color=#AEFFAA>{}</color>", repaired);
    if (awardMode == Mode::rewardUranus) text = fmt::format("<color=#AEFFAA> {} </color>", refilled);
    if (awardMode == Mode::reward2xMoney) {
        Present(*ScoreMenuRK::instance, awardMode, std::move(text));
    } else {
        Present(*RewardSlots::instance, awardMode, std::move(text));
    }
}

void AwardManager::OnGetAwardHandler() {
    TransitionMenuRK2& hub = *TransitionMenuRK2::instance;
    switch (currentAwardMode) {
        case Mode::rewardRepair:
            RepairRestoreAds::instance->LockRestoreBonusForTime();
            hub.FullRestore();
            break;
        case Mode::reward2xMoney: ScoreMenuRK::instance->StartTotalMoneyAnimation(); break;
        case Mode::rewardUranus: UranusEnergy::instance->RestoreUranusEnergy(); break;
        default:
            // The money is already in the profile here, so this works from the two recorded
            // balances and adds nothing to it.
            hub.StartTotalMoneyAnimation(prevScore, currentScore);
            RewardSlots::instance->RefreshAdsMoneySlot();
            hub.CheckRestoreButtons();
    }
    // Comes last and relies on currentAwardMode still being the mode just handled, since that
    // decides which screen's panel closes.
    HideAward();
}

void AwardManager::HideAward() {
    if (currentAwardMode == Mode::reward2xMoney) {
        ScoreMenuRK::instance->ShowAwardPanel(false);
    } else {
        RewardSlots::instance->ShowAwardPanel(false);
    }
}

}  // namespace arkon
