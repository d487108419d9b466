#pragma once

#include <string>
#include <variant>

namespace arkon {

struct LevelOutcome {
    int level = 0;
    bool success = false;
};

/// What an event tells an achievement: an amount, how a level ended, or a boss's name.
using AchievementData = std::variant<int, LevelOutcome, std::string>;

class IAchievable {
public:
    virtual ~IAchievable() = default;

    virtual std::string Achive() const = 0;
    virtual bool Completed() const = 0;
    virtual int Progress() const = 0;
    virtual int Need() const = 0;
    virtual void UpdateData(const AchievementData& data) = 0;
    virtual void OnCompleted() = 0;
};

/// Adds up amounts until it has what it needs. Progress is the device's, not a profile's.
class ParentAchive : public IAchievable {
public:
    ParentAchive(std::string name, int need);

    std::string Achive() const override { return achievementName; }
    bool Completed() const override { return complete; }
    int Progress() const override { return currentProgrees; }
    int Need() const override { return needToComplete; }
    void UpdateData(const AchievementData& data) override;
    void OnCompleted() override {}

protected:
    /// Called while the need is not yet met.
    virtual int Gain(const AchievementData& data);
    /// A plain counter tells its progress after each event.
    virtual bool LogsProgress() const { return true; }
    /// 1 the first time that `subject` is met, unless it was ruled out before; 0 afterwards.
    int CountOnce(const std::string& subject) const;

private:
    std::string achievementName;
    int currentProgrees;
    int needToComplete;
    bool complete;
};

/// Counts levels won without ever having been lost.
class LevelAchieve : public ParentAchive {
public:
    using ParentAchive::ParentAchive;

private:
    int Gain(const AchievementData& data) override;
    bool LogsProgress() const override { return false; }
};

/// Counts different bosses.
class BossAchieve : public ParentAchive {
public:
    using ParentAchive::ParentAchive;

private:
    int Gain(const AchievementData& data) override;
    bool LogsProgress() const override { return false; }
};

}  // namespace arkon
