/*
 * Computes what a battle pays, reports its deeds as achievements, and writes the progress to the
 * profile. LoadStatsMenu opens the results screen after a win; that screen reads the bonus
 * functions for display, and later calls SaveProgressToNextLevel to bank and RestoreProgressLevel
 * to reload. Level and ArkonScript hold the figures of the battle, Prefs the lasting ones, so the
 * battle's figures must stay intact until banking is done. The level number moves on before the
 * money is counted, which is why the bonus functions take the level as an argument.
 */
#include "progression/results/StatsLogic.h"

#include <algorithm>

#include "battle/tower/ArkonScript.h"
#include "core/save/Prefs.h"
#include "core/settings/XMLTest.h"
#include "engine/Log.h"
#include "engine/canvas/Immediate.h"
#include "engine/platform/NumberText.h"
#include "progression/achievements/AchievmentMain.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/skins/SkinMenu.h"
#include "progression/upgrades/UpgradeLogic.h"
#include "specials/SpecialsLogic.h"

namespace arkon {
namespace {

using Achievement = AchievmentMain::AchievementID;
using engine::formatFloat;

// Compared with the absolute level, so the achievement starts at 10, counted across difficulties.
constexpr int kLastLevelTooEasyForTactician = 9;
constexpr float kLuckyLife = 0.3f;     ///< A share of the tower's maximum.
constexpr float kWastedEnergy = 0.1f;  ///< Likewise.

std::string_view nameOf(ComboStreakAchivements combo) {
    switch (combo) {
        case ComboStreakAchivements::DOUBLEKILL: return "DOUBLEKILL";
        case ComboStreakAchivements::TRIPLEKILL: return "TRIPLEKILL";
        case ComboStreakAchivements::MULTIKILL: return "MULTIKILL";
        case ComboStreakAchivements::EXCELENT: return "EXCELENT";
        case ComboStreakAchivements::GOD: return "GOD";
    }
    return "";
}

}  // namespace

// Until this has run, the base amounts are 0 and so are the bonuses built on them, and
// AbsoluteLevel gives the same number on every difficulty.
void StatsLogic::setSettings(const std::string& /*name*/) {
    levelsOnDifficultyCount = XMLTest::GetInt("difficulty", "CountOfLevels");
    bossFirstAppearancePreLevel = XMLTest::GetInt("level", "bossFirstAppearancePreLevel");
    bonusScore = XMLTest::GetInt("level", "bossScoreBonus");
    bonusZennars = XMLTest::GetInt("level", "bossZennarsBonus");
    accuracyPercent = XMLTest::GetFloat("level", "accuracyPercentBonus");
    accuracyBonusScore = XMLTest::GetFloat("level", "accuracyBonusScore");
    flawlessVictoryScore = XMLTest::GetFloat("level", "flawlessVictoryBonusScore");
    threeStarBonusZennars = XMLTest::GetInt("level", "threeStarBonusZennars");
    threeStarBonusScore = XMLTest::GetInt("level", "threeStarBonusScore");
    noMercyBonus = XMLTest::GetFloat("level", "noMercy");
}

// One escape is allowed for each full 50 units that the curve gives for this level. The division
// is between integers: 120 units allow 2, and fewer than 50 allow none.
int StatsLogic::GetRunAwayAllowed(int level, Level::Difficulty dif) {
    const float units = Level::instance->VandalCurrentDeviceCount().evaluate(AbsoluteLevel(level, dif));
    return engine::toInt(units) / NO_MERCY_UNITS_DIV;
}

// The shots test comes first and guards the division. The threshold is inclusive: at 0.75, 3 hits
// of 4 qualify. With 10 levels to a difficulty, level 3 at difficulty value 1 is absolute level
// 13, so a base of 10 pays 130.
float StatsLogic::AccuracyBonus(int level, Level::Difficulty dif, bool isReplay) {
    const Level& battle = *Level::instance;
    const bool accurate = battle.shots > 0 && static_cast<float>(battle.hits) / battle.shots >= AccuracyPercent();
    return accurate && !isReplay ? AccuracyBonusScore() * AbsoluteLevel(level, dif) : 0;
}

float StatsLogic::FlawlessBonus(int level, Level::Difficulty dif, bool isReplay) {
    // The condition groups as (hit or replay), so either one alone cancels the bonus.
    return ArkonScript::instance->wasHitted || isReplay ? 0 : FlawlessVictoryScore() * AbsoluteLevel(level, dif);
}

float StatsLogic::NoMercyBonus(int level, Level::Difficulty dif, bool isReplay) {
    const bool merciless = Level::instance->runAways <= GetRunAwayAllowed(level, dif);
    return merciless && !isReplay ? NoMercyBonusScore() * AbsoluteLevel(level, dif) : 0;
}

float StatsLogic::GetComboBonus(Level::ComboStreakAchivements combo) {
    // Looks up without inserting, since AllBonuses calls this while walking the same container. A
    // combo that wasn't made pays 0.
    const auto& counts = Level::instance->comboCounts;
    return counts.contains(combo) ? counts.at(combo) * Level::GetComboScore(combo) : 0;
}

float StatsLogic::AllBonuses(int level, Level::Difficulty dif, bool isReplay) {
    float sum =
        AccuracyBonus(level, dif, isReplay) + FlawlessBonus(level, dif, isReplay) + NoMercyBonus(level, dif, isReplay);
    // Combos take no replay flag, so on a replay they are all that is left of this sum.
    for (const auto& [combo, count] : Level::instance->comboCounts) sum += GetComboBonus(combo);
    return sum;
}

float StatsLogic::ScoreThreeStarsLevel(int level, Level::Difficulty dif) {
    return ThreeStarBonusScore() * AbsoluteLevel(level, dif);
}

void StatsLogic::LoadStatsMenu(Result result) {
    levelProgress = result;
    // These three hear of defeats as well as victories; everything below is for a win only.
    for (const Achievement id : {Achievement::Veteran, Achievement::Unstoppable, Achievement::Unachievable}) {
        AchievmentMain::SendEvent(id, LevelOutcome{Level::instance->levelNumber, result == Result::WIN});
    }
    if (result != Result::WIN) return;
    SendVictoryEvents();
    // The screen reads the battle's figures while it opens, so the level's objects are cleared
    // afterwards.
    ScoreMenuRK::instance->Create(true, Level::instance->replayLevel);
    Level::ClearLevelObjects();
}

// Must run before banking, while levelNumber is still the level just won. The life and energy
// limits are strict shares of the maximum: with 100 life, ending on 29 counts as lucky.
void StatsLogic::SendVictoryEvents() {
    const Level& battle = *Level::instance;
    const ArkonScript& tower = *ArkonScript::instance;
    const auto sendIf = [](bool earned, Achievement id) {
        if (earned) AchievmentMain::SendEvent(id, 1);
    };
    sendIf(!tower.wasHitted, Achievement::Defender);
    sendIf(!tower.wasHitted, Achievement::Untouchable);
    sendIf(
        AbsoluteLevel(battle.levelNumber, battle.difficulty) > kLastLevelTooEasyForTactician && tower.usedSpecials == 0,
        Achievement::Tactician);
    sendIf(battle.runAways <= GetRunAwayAllowed(battle.levelNumber, battle.difficulty), Achievement::NoMercy);
    sendIf(tower.life < kLuckyLife * tower.lifeMax, Achievement::Lucky);
    sendIf(tower.energy < kWastedEnergy * tower.maxEnergy, Achievement::EnergyWaster);
}

void StatsLogic::SaveProgressToNextLevel() {
    SpecialsLogic::SaveProgressConsumableSpecials();
    // Has to precede SaveProgress, which takes the new number as the level to play next and
    // subtracts one to find the level won. A replay also moves the number on, but stores nothing
    // through SaveProgress.
    SetSettingsForLevel(Level::instance->levelNumber + 1);
    if (!Level::instance->replayLevel) SaveProgress();
    // Read after SaveProgress, so the points sent include this battle's.
    AchievmentMain::SendLeaderBoard(Prefs::GetIntOr("playerPoints", 0));
    instance->levelProgress = Result::LOSE;
    Prefs::Save();
}

void StatsLogic::SaveProgress() {
    Level& battle = *Level::instance;
    const int levelWon = battle.levelNumber - 1;
    Prefs::SetInt("playerLevel", battle.levelNumber);
    battle.levelAccess = battle.levelNumber;
    Prefs::SetFloat("arkonLife", ArkonScript::instance->life);
    Prefs::SetFloat("arkonEnergy", ArkonScript::instance->energy);

    // Always counted as a first win, because the caller skips replays. Money doubled by a video is
    // already in currentLevelScore by now.
    battle.currentLevelScore += AllBonuses(levelWon, battle.difficulty, false);
    BankMoney(battle.currentLevelScore);
    if (GetLevelType() == LevelType::BossFight) instance->BankBossBonus(levelWon);
    // Read back after the boss bonus, which may just have raised it.
    battle.levelZennars = Prefs::GetFloatOr("playerZennars", 0);
    // Added as doubles, so two large integers can't overflow in the sum.
    Prefs::SetInt("playerPoints",
                  engine::toInt(static_cast<double>(Prefs::GetIntOr("playerPoints", 0)) + battle.points));
    // Comes last because it may change the level and the difficulty that the bonuses above depend
    // on.
    NextDifficultyGo();
}

void StatsLogic::BankMoney(float amount) {
    Prefs::SetFloat("playerScore", Prefs::GetFloat("playerScore") + amount);
    Level::instance->levelScore = std::trunc(Prefs::GetFloat("playerScore"));
}

/// Each boss pays more than the one before, and more again on each difficulty.
void StatsLogic::BankBossBonus(int level) const {
    // Only bosses at strictly lower levels count. With bosses at 5 and 10, winning level 10 at
    // difficulty value 1 gives (1 + 1) * (1 + 1) = 4, so a base of 500 pays 2000.
    const auto earlierBosses = std::ranges::count_if(bossSpawnLevel, [level](int spawn) { return spawn < level; });
    const float factor = (earlierBosses + 1) * (static_cast<int>(Level::instance->difficulty) + 1);
    BankMoney(bonusScore * factor);
    Prefs::SetFloat("playerZennars", Prefs::GetFloatOr("playerZennars", 0) + bonusZennars * factor);
}

// Acts only once the number has passed the last level. With 10 levels, winning the tenth makes it
// 11, which becomes level 1 of the next difficulty. On HARD there is no next one, so the story
// stays at level 10 and other modes keep counting.
void StatsLogic::NextDifficultyGo() {
    Level& battle = *Level::instance;
    if (battle.levelNumber <= LevelsCount()) return;
    const bool story = battle.gameMode == Level::GameMode::Story;
    if (battle.difficulty == Level::Difficulty::HARD) {
        if (story) battle.levelNumber = LevelsCount();
        engine::logInfo("WIN");
    } else {
        battle.difficulty = static_cast<Level::Difficulty>(static_cast<int>(battle.difficulty) + 1);
        battle.levelNumber = battle.levelAccess = 1;
    }
    // Replaces the playerLevel that SaveProgress has just written, which would lie past the last
    // level.
    if (story) {
        Prefs::SetInt("difficulty", static_cast<int>(battle.difficulty));
        Prefs::SetInt("playerLevel", battle.levelNumber);
    }
}

// Overwrites the money in Level with the profile's, so anything not yet banked is lost. The tower
// is reset last, after upgrades and skin have been applied.
void StatsLogic::RestoreProgressLevel() {
    SpecialsLogic::HotsLoad();
    Level::instance->levelScore = Prefs::GetFloat("playerScore");
    UpgradeLogic::instance->CallAll();
    SkinMenu::DoUpgradesForCurrentSkin();
    ArkonScript::instance->Reset();
}

std::string StatsLogic::GetLevelBonus() {
    std::string lines;
    for (const auto& [combo, count] : Level::instance->comboCounts)
        lines += fmt::format("{} = {}\r\n", nameOf(combo), count);
    return lines;
}

std::string StatsLogic::GetLevelMoney() {
    const Level& battle = *Level::instance;
    const auto word = Localization::GetCommonString;
    return fmt::format("{}: ${}\r\n {}:{}\r\n{}: ${}\r\n {}:{}", word("score"), formatFloat(battle.currentLevelScore),
                       word("points"), battle.points, word("score"), formatFloat(battle.levelScore), word("zennars"),
                       formatFloat(battle.levelZennars));
}

void StatsLogic::ViewSurviveScoretoBoard(const engine::Rect& pos) const {
    for (int place = 1; place <= Prefs::kTopRows; ++place) {
        const ScorePlayer row = Prefs::GetTop(place);
        // Rows are 35 apart and 30 high, leaving a gap of 5. Places start at 1, so the first box
        // sits 35 below the top of pos.
        engine::immediate::box({pos.x + pos.width * 0.3f, pos.y + 35 * place, 100, 30},
                               fmt::format("{}){}:{}|", place, row.Name(), formatFloat(row.Score())));
    }
}

}  // namespace arkon
