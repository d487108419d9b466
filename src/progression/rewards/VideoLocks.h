#pragma once

#include "progression/rewards/TimedLock.h"

// The waits that follow a video's reward.
namespace arkon {

/// Locks the victory screen's double money.
class AdsVictoryReward : public TimedLock {
public:
    static inline engine::Ref<AdsVictoryReward> instance;

    AdsVictoryReward() : TimedLock({"2xMoneyBonusLocked", "Start2xMoneyTime", "End2xMoneyTime"}) {}
    void onCreate() override { instance = this; }

    void Lock2xMoneyForTime();

private:
    void RefreshOffer() const override;
};

/// Locks the hub's free repair.
class RepairRestoreAds : public TimedLock {
public:
    static inline engine::Ref<RepairRestoreAds> instance;

    RepairRestoreAds() : TimedLock({"RestoreBonusLocked", "StartRestoreBonusTime", "EndRestoreBonusTime"}) {}
    void onCreate() override { instance = this; }

    void LockRestoreBonusForTime() { LockFor(std::chrono::minutes(10)); }

private:
    void RefreshOffer() const override;
};

/// Locks the hub's money offer, and knows which of its amounts comes next.
class AdsMoneyLock : public TimedLock {
public:
    static constexpr int kOffers = 3;

    static inline engine::Ref<AdsMoneyLock> instance;

    AdsMoneyLock() : TimedLock({"AdsMoneySlotLocked", "StartAdsMoneyTime", "EndAdsMoneyTime"}) {}
    void onCreate() override { instance = this; }

    /// From 0 to kOffers - 1.
    static int CurrentSlot();
    /// Also moves on to the next amount.
    void LockAdsMoneyForTime();

private:
    void RefreshOffer() const override;
    void OnUnlock() const override;
    std::string Describe(const Remaining& left) const override;
};

}  // namespace arkon
