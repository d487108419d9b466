/*
 * Calls the level's scoring methods directly in a quiet battle and checks points, pay, kill
 * counters and combo streaks. Pay depends on the difficulty, on a replay and on whether the level
 * is enabled; streaks depend on the time that passes between kills.
 */
#include <gtest/gtest.h>

#include "support/Battle.h"

namespace arkon {
namespace {

using namespace harness;
using enum ComboStreakAchivements;

TEST(Score, KillsPayByDifficultyButNotInAReplayOrAfterTheEnd) {
    Harness play(game());
    startBattle(play, {.difficulty = Level::Difficulty::ADVANCED, .quiet = true});
    Level& level = *Level::instance;

    level.AddPoints(10, "stranger", {});
    EXPECT_EQ(level.points, 20);
    EXPECT_FLOAT_EQ(level.currentLevelScore, 20 * level.pointScoreKoef);
    // A name that the dictionary doesn't know is booked as stickVandal.
    EXPECT_EQ(level.killsDictionary.kills("stickVandal"), 1);
    EXPECT_FALSE(level.killsDictionary.contains("stranger"));

    level.currentLevelScore = 0;
    level.replayLevel = true;
    level.AddPoints(10, "stickVandal", {});
    EXPECT_EQ(level.points, 40);
    EXPECT_EQ(level.currentLevelScore, 0);

    level.AddRunAway("stickVandal");
    level.setEnabled(false);
    level.AddRunAway("stickVandal");
    level.AddPoints(10, "stickVandal", {});
    EXPECT_EQ(level.killsCount, 2);
    EXPECT_EQ(level.runAways, 1);

    level.difficulty = static_cast<Level::Difficulty>(7);
    EXPECT_EQ(level.DifficultyPointsKoef(), 0);
}

TEST(Score, AStreakEarnsEachComboOnceAndEndsWhenTheWindowRunsOut) {
    Harness play(game());
    startBattle(play, {.quiet = true});
    Level& level = *Level::instance;
    const auto kill = [&](int times, double secondsAfterEach) {
        for (int i = 0; i < times; ++i) {
            level.ComboMaker({0, 0, 300});
            play.run(secondsAfterEach);
        }
    };
    using Counts = std::map<ComboStreakAchivements, int>;

    kill(12, 1);  // The tenth starts the count again.
    // Kill 11 counts as 1 again and kill 12 as 2, hence a second DOUBLEKILL but no second
    // TRIPLEKILL.
    EXPECT_EQ(level.comboCounts, (Counts{{DOUBLEKILL, 2}, {TRIPLEKILL, 1}, {MULTIKILL, 1}, {EXCELENT, 1}, {GOD, 1}}));

    play.run(5);
    Level::NullValues();
    kill(3, 5);
    // The key has to survive NullValues with a count of 0, since at() throws for a missing one.
    EXPECT_EQ(level.comboCounts.at(DOUBLEKILL), 0);

    level.SetPause();
    // The window stands still in a pause, so five seconds between the kills don't break the
    // streak.
    kill(2, 5);
    EXPECT_EQ(level.comboCounts.at(DOUBLEKILL), 1);
}

}  // namespace
}  // namespace arkon
