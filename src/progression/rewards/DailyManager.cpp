/*
 * Works out the daily gift from the level and hands it to AwardManager, which saves and shows it.
 * Paying and locking are separate calls, so TakeBobus alone leaves the offer open.
 */
#include "progression/rewards/DailyManager.h"

#include <fmt/format.h>

#include "battle/level/Level.h"
#include "menus/hub/RewardSlots.h"
#include "progression/rewards/AwardManager.h"

namespace arkon {
namespace {

constexpr float kSharePerLevel = 0.15f;

}  // namespace

void DailyManager::LockDailyBonusForTime() {
    using Hours = std::chrono::duration<double, std::chrono::hours::period>;
    // Counting in double keeps fractions of an hour: 0.5 becomes 30 minutes.
    LockFor(std::chrono::round<engine::TimeSpan>(Hours(hoursDelay)));
}

void DailyManager::TakeBobus() const {
    // Level 10 with a moneyAmount of 200 gives 2000 * 0.15 = 300.
    const int amount = engine::toInt(static_cast<float>(Level::instance->levelNumber * moneyAmount) * kSharePerLevel);
    AwardManager::instance->PayMoney(AwardManager::Mode::rewardDaily, amount);
}

void DailyManager::RefreshOffer() const {
    RewardSlots::instance->RefreshDailySlot();
}

std::string DailyManager::Describe(const Remaining& left) const {
    const std::string minutes = fmt::format("{}{} {}{}", left.minutes, Word("m"), left.seconds, Word("s"));
    if (left.hours > 0) return fmt::format("{}{} {}", left.hours, Word("h"), minutes);
    // Under a minute the base class's longer wording takes over.
    return left.minutes > 0 ? minutes : TimedLock::Describe(left);
}

}  // namespace arkon
