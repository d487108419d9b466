/*
 * Gives each video reward its waiting time and the screen slot to redraw, leaving the lock itself
 * to TimedLock. The money offer also keeps a position in the profile, which moves when its lock
 * begins and is brought back into range when the lock ends.
 */
#include "progression/rewards/VideoLocks.h"

#include "core/save/Prefs.h"
#include "menus/hub/RewardSlots.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/rewards/AdsManagerRK.h"

namespace arkon {
namespace {

constexpr std::string_view kSlotKey = "AdsMoneySlot";

}  // namespace

void AdsVictoryReward::Lock2xMoneyForTime() {
    LockFor(std::chrono::minutes(AdsManagerRK::instance->AdsMoneyMoeny2xMinutesDelay));
}

void AdsVictoryReward::RefreshOffer() const {
    ScoreMenuRK::instance->Refresh2xMoneySlot();
}

void RepairRestoreAds::RefreshOffer() const {
    RewardSlots::instance->RefreshRestoreSlot();
}

int AdsMoneyLock::CurrentSlot() {
    const int slot = Prefs::GetIntOr(kSlotKey, 0);
    // An out-of-range value reads as 0, which is also how the turn wraps.
    return slot >= 0 && slot < kOffers ? slot : 0;
}

void AdsMoneyLock::LockAdsMoneyForTime() {
    // Moved before LockFor, which saves and refreshes the slot. After slot 2 this stores 3, which
    // CurrentSlot reads as 0.
    Prefs::SetInt(kSlotKey, CurrentSlot() + 1);
    LockFor(std::chrono::minutes(AdsManagerRK::instance->AdsMoneyRewardMinutesDelay));
}

void AdsMoneyLock::RefreshOffer() const {
    RewardSlots::instance->RefreshAdsMoneySlot();
}

void AdsMoneyLock::OnUnlock() const {
    // Writes the wrapped value back, so a stored 3 becomes 0.
    Prefs::SetInt(kSlotKey, CurrentSlot());
}

/// Never names the hours, and counts down to 0.
std::string AdsMoneyLock::Describe(const Remaining& left) const {
    const std::string text = TimedLock::Describe({.hours = 0, .minutes = left.minutes, .seconds = left.seconds});
    // In the last fraction of a second the base text is empty, which would leave the previous
    // count standing.
    return text.empty() ? Counted(0, "seconds") : text;
}

}  // namespace arkon
