#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/level/Level.h"

namespace arkon {

/// Settles a won battle, and carries the player's progress from one battle to the next.
/// A bonus is a base amount times the absolute level; a replay earns none.
class StatsLogic : public engine::Component, public setSettingsInterFace {
public:
    enum class Result : std::uint8_t { LOSE, WIN };
    enum class LevelType : std::uint8_t { Normal, BossFight };

    static constexpr int spawnTimes = 0;

    static inline engine::Ref<StatsLogic> instance;

    Result levelProgress = Result::LOSE;  ///< WIN from the victory until it is banked.
    LevelType levelType = LevelType::Normal;
    std::vector<int> bossSpawnLevel;

    void onCreate() override { instance = this; }

    std::string SettingsName() const override { return ""; }
    void setSettings(const std::string& name) override;

    /// Levels to a difficulty.
    static int LevelsCount() { return instance->levelsOnDifficultyCount; }
    static int AbsoluteLevel(int level, Level::Difficulty dif) { return level + static_cast<int>(dif) * LevelsCount(); }
    static LevelType GetLevelType() { return instance->levelType; }
    static float AccuracyBonusScore() { return instance->accuracyBonusScore; }
    static float NoMercyBonusScore() { return instance->noMercyBonus; }

    // What the battle just fought has earned

    /// How many enemies may get away without spoiling the no-mercy bonus.
    static int GetRunAwayAllowed(int level, Level::Difficulty dif);
    static float AccuracyBonus(int level, Level::Difficulty dif, bool isReplay);
    static float FlawlessBonus(int level, Level::Difficulty dif, bool isReplay);
    static float NoMercyBonus(int level, Level::Difficulty dif, bool isReplay);
    static float GetComboBonus(Level::ComboStreakAchivements combo);
    /// The three bonuses and all combos.
    static float AllBonuses(int level, Level::Difficulty dif, bool isReplay);

    // Progress

    /// Reports the battle's deeds, and after a victory opens the results.
    void LoadStatsMenu(Result result);
    /// Moves on to the next level and, unless the battle was a replay, banks it.
    static void SaveProgressToNextLevel();
    /// Adds to the profile's money at once.
    static void BankMoney(float amount);
    static void SetSettingsForLevel(int level) { Level::instance->levelNumber = level; }
    /// Loads the profile's hot specials, money, upgrades, skin bonus and tower into the game.
    void RestoreProgressLevel();

private:
    static const std::vector<int>& BossSpawnLevel() { return instance->bossSpawnLevel; }
    /// No boss is chosen ahead of a battle.
    static int GetBossIndex() { return -1; }
    static int SpawnTimes() { return spawnTimes; }
    static int BossFirstAppearancePreLevel() { return instance->bossFirstAppearancePreLevel; }
    static float BonusScore() { return instance->bonusScore; }
    static float BonusZennars() { return instance->bonusZennars; }
    static float FlawlessVictoryScore() { return instance->flawlessVictoryScore; }
    static float AccuracyPercent() { return instance->accuracyPercent; }
    static int ThreeStarBonusZennars() { return instance->threeStarBonusZennars; }
    static int ThreeStarBonusScore() { return instance->threeStarBonusScore; }
    static float ScoreThreeStarsLevel(int level, Level::Difficulty dif);
    static float ScoreAds2xMoney(float currentLevelScore) { return 2 * currentLevelScore; }
    /// Replays and survival leave nothing to keep.
    static void AddReplayProgress() {}
    static void SaveSurvivalProgress() {}

    // Plain summaries

    static std::string GetLevelBonus();
    static std::string GetLevelMoney();
    /// Only from an onGui.
    void ViewSurviveScoretoBoard(const engine::Rect& pos) const;

    static constexpr int NO_MERCY_UNITS_DIV = 50;

    static void SendVictoryEvents();
    static void SaveProgress();
    void BankBossBonus(int level) const;
    static void NextDifficultyGo();

    int levelsOnDifficultyCount = 0;
    int bossFirstAppearancePreLevel = 0;
    float bonusScore = 0;
    float bonusZennars = 0;
    float accuracyBonusScore = 0;
    float flawlessVictoryScore = 0;
    float accuracyPercent = 0;  ///< The share of shots, 0 to 1, that must hit.
    float noMercyBonus = 0;
    int threeStarBonusZennars = 0;
    int threeStarBonusScore = 0;
};

}  // namespace arkon
