/*
 * Turns events into progress that is kept in the store. UpdateData asks the virtual Gain what an
 * event is worth, adds that up to the need and saves the total under the achievement's name. The
 * level and boss kinds gain 1 for each new subject through CountOnce, which leaves a marker under
 * the name followed by the subject.
 */
#include "progression/achievements/Achievements.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/storage/Store.h"

namespace arkon {

using engine::store;

// The name has to be declared first among the members: the store is read through it, and `name`
// has already been moved from.
ParentAchive::ParentAchive(std::string name, int need)
    : achievementName(std::move(name)),
      currentProgrees(store().getInt(achievementName)),
      needToComplete(need),
      complete(store().getInt(achievementName + "Done") == 1) {
    if (!store().has(achievementName)) store().setInt(achievementName, 0);
}

void ParentAchive::UpdateData(const AchievementData& data) {
    if (currentProgrees < needToComplete) {
        if (const int gain = Gain(data)) {
            // The gain is cut to what is still needed: at 98 of 100, a gain of 5 adds 2.
            currentProgrees += std::min(gain, needToComplete - currentProgrees);
            store().setInt(achievementName, currentProgrees);
        }
        if (currentProgrees == needToComplete) OnCompleted();
    } else if (!complete) {
        OnCompleted();
    } else {
        return;
    }
    if (LogsProgress()) engine::logInfo("Current = {} need = {}", currentProgrees, needToComplete);
}

int ParentAchive::Gain(const AchievementData& data) {
    const int* amount = std::get_if<int>(&data);
    return amount ? *amount : 0;
}

int ParentAchive::CountOnce(const std::string& subject) const {
    const std::string key = achievementName + subject;
    // Only the key's presence matters, so a marker of -1 blocks the subject just as 1 does.
    if (store().has(key)) return 0;
    store().setInt(key, 1);
    return 1;
}

int LevelAchieve::Gain(const AchievementData& data) {
    const auto* outcome = std::get_if<LevelOutcome>(&data);
    if (!outcome) return 0;
    const std::string level = std::to_string(outcome->level);
    // Written before CountOnce looks, so a lost level gains 0 now and after a later win. A win
    // that was counted earlier stays in the total.
    if (!outcome->success) store().setInt(Achive() + level, -1);
    return CountOnce(level);
}

int BossAchieve::Gain(const AchievementData& data) {
    const auto* boss = std::get_if<std::string>(&data);
    return boss ? CountOnce(*boss) : 0;
}

}  // namespace arkon
