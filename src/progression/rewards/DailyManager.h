#pragma once

#include "progression/rewards/TimedLock.h"

namespace arkon {

/// The hub's free gift of money, which grows with the level.
class DailyManager : public TimedLock {
public:
    static inline engine::Ref<DailyManager> instance;

    int moneyAmount = 0;  ///< Each level pays a share of this.
    float hoursDelay = 12;

    DailyManager() : TimedLock({"DailyBonusLocked", "StartDailyBonusTime", "EndDailyBonusTime"}) {}
    void onCreate() override { instance = this; }

    void LockDailyBonusForTime();
    /// Pays the gift and shows it.
    void TakeBobus() const;

private:
    void RefreshOffer() const override;
    /// "11h 59m 59s"
    std::string Describe(const Remaining& left) const override;
};

}  // namespace arkon
