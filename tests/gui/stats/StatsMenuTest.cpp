/*
 * Checks the statistics screen after a battle: its totals, its way on to the hub, and the lines
 * that write themselves out piece by piece. Each test first opens the screen with Create(true) on
 * the running level, whose counters and mode it sets by hand. The animated lines are then filled,
 * started with Show, and sampled over simulated frames until they report that they are complete.
 */
#include "core/audio/SoundRK.h"
#include "gui/GuiTest.h"
#include "gui/quads/GUIPlaneController.h"
#include "gui/stats/ComboAniText.h"
#include "gui/stats/StatsMenuRK.h"
#include "gui/stats/TextAnimated.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"

namespace arkon {
namespace {

using testing::ElementsAre;

// Starts a quiet battle on level 3 so that the level and the screen exist. Sound is switched on
// because several tests count the sounds that are playing.
class StatsMenu : public testing::Test {
protected:
    StatsMenu() {
        harness::startBattle(play, {.level = 3, .quiet = true});
        SoundRK::SetEnable(true);
    }

    // Gives the line what it needs before Show: an icon, a text to write into, and its figures.
    // The short delay keeps the build-up quick.
    static void fill(TextAnimated& line, float price, int count) {
        line.icon = GUIPlaneController::Create({}, nullptr);
        line.textText = Text3D::CreateText({0, 0, 100, 10}, "");
        line.name = "Soldier";
        line.price = price;
        line.count = count;
        line.delay = 0.1f;
    }
    /// Every text that the line shows on its way.
    std::vector<std::string> watch(const CountingLine& line) {
        // Begins with the text already there, which is dropped at the end, so the result holds
        // just the changes after the call. The text is compared before the line is asked whether
        // it is complete, so the final text is not lost.
        std::vector<std::string> texts{line.textText->Text()};
        play.runUntil([&] {
            if (texts.back() != line.textText->Text()) texts.push_back(line.textText->Text());
            return line.IsComplete();
        });
        texts.erase(texts.begin());
        return texts;
    }

    harness::Harness play{harness::game()};
};

TEST_F(StatsMenu, RecordsAVictoryAndLeadsToTheHubInTheStoryOnly) {
    Level& level = *Level::instance;
    level.hits = 7;
    level.shots = 9;
    level.comboCounts = {{ComboStreakAchivements::DOUBLEKILL, 2}, {ComboStreakAchivements::GOD, 0}};
    StatsMenuRK& screen = *StatsMenuRK::instance;
    screen.Create(true);
    // 7 hits of 9 shots are 77.8 %, and the decimals are cut off. A combo with a count of 0 is
    // left out, so one remains.
    EXPECT_THAT(screen.percentageHits, testing::StartsWith("77%"));
    EXPECT_EQ(screen.comboCount, 1);
    EXPECT_EQ(harness::textOf("StatsCanvas/Heading"), "Level 3 Completed");

    screen.CreateFirework(0);
    // A second firework must not start a second loop: one sound is expected for both.
    screen.CreateFirework(0);
    play.run(2);
    EXPECT_EQ(soundsNamed("FireworkLoop"), 1);
    screen.DestroyFireWork();

    // Survival comes first because it leaves the screen open, so the same button can be tapped
    // again in Story mode, where it closes the screen and opens the hub.
    for (const auto mode : {Level::GameMode::Survival, Level::GameMode::Story}) {
        level.gameMode = mode;
        harness::tap(play, "StatsCanvas/NextButton");
        play.step(5);
        EXPECT_EQ(TransitionMenuRK2::instance->create, mode == Level::GameMode::Story);
        EXPECT_EQ(screen.create, mode == Level::GameMode::Survival);
    }
    EXPECT_EQ(soundsNamed("FireworkLoop"), 0);
}

TEST_F(StatsMenu, LinesBuildThemselvesUpAndShowNoMoneyInAReplay) {
    StatsMenuRK& screen = *StatsMenuRK::instance;
    screen.Create(true);
    TextAnimated kills;
    fill(kills, 2.5f, 1);
    kills.Show();
    // Name, price, sign, count and total arrive one after another, and the count itself runs up
    // from 0 to 1.
    EXPECT_THAT(watch(kills), ElementsAre("Soldier ", "Soldier $2.5 ", "Soldier $2.5 x ", "Soldier $2.5 x 0",
                                          "Soldier $2.5 x 1", "Soldier $2.5 x 1 =  ", "Soldier $2.5 x 1 =  $2.5 "));

    TextAnimated escaped;
    // With a price of 0 neither price nor total appears, and the line ends in a remark.
    fill(escaped, 0, 0);
    escaped.Show();
    EXPECT_EQ(watch(escaped).back(), "Soldier x 0 (run) ");

    Level::instance->replayLevel = true;
    // The screen is created again after the replay flag is set. The combo line then stops at its
    // count, with no sum after it.
    screen.Create(true);
    const std::string name = Level::instance->GetComboAchievementString(ComboStreakAchivements::DOUBLEKILL);
    ComboAniText combo(60, ComboStreakAchivements::DOUBLEKILL, 1, 0.1f, screen, screen.object());
    combo.SetRect({100, 100, 500, 50});
    combo.Show();
    EXPECT_THAT(watch(combo), ElementsAre(name + " ", name + " x ", name + " x 0", name + " x 1", name + " x 1 "));
}

TEST_F(StatsMenu, ALineCutShortInItsCountEndsAtOnceAndFallsSilent) {
    StatsMenuRK::instance->Create(true);
    for (const bool removed : {false, true}) {
        TextAnimated line;
        // A count of 300 is far from done after one second, so the line is caught while its
        // counting sound still plays.
        fill(line, 10, 300);
        line.Show();
        play.run(1);
        EXPECT_EQ(soundsNamed("TextAnimated"), 1);
        if (removed) {
            line.Remove();  // Its next count step would write to a text that is gone.
        } else {
            // Jumps straight to the end result, 300 * 10 = 3000, without the steps between.
            line.ShowComplete();
        }
        play.run(1);
        if (!removed) {
            EXPECT_EQ(line.textText->Text(), "Soldier $10 x 300 = $3000");
        }
        EXPECT_EQ(soundsNamed("TextAnimated"), 0);
    }
}

}  // namespace
}  // namespace arkon
