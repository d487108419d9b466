/*
 * Wins battles in a simulated game and checks what the results screen shows, what reaches the
 * store and where the player goes on. The usual path sets the battle's counters by hand, calls
 * FiveSecondWinDelay, reads the labels, then leaves by a button and compares the flushed values.
 * Money is banked by the next button, a pause or a restart, so the order of these steps decides
 * what the store holds. The last tests cover the defeat music and the achievements, which depend
 * on the platform.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <ranges>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/level/AllEnemies.h"
#include "battle/tower/ArkonScript.h"
#include "core/Tags.h"
#include "core/audio/AudioSourceRK.h"
#include "engine/canvas/Image.h"
#include "engine/platform/GameService.h"
#include "menus/BothDevices.h"
#include "progression/achievements/AchievmentMain.h"
#include "progression/results/MoneyText.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/results/StatsLogic.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"
#include "support/Shopping.h"

namespace arkon {
namespace {

using namespace harness;
using Difficulty = Level::Difficulty;
using testing::HasSubstr;

class Victory : public OnBothDevices {
protected:
    /// Opens the results of a battle in which 100 was earned by kills, and no bonus.
    void winPlainly(int level = 1, Difficulty difficulty = Difficulty::NORMAL,
                    const std::function<void(Level&)>& adjust = {}) {
        startBattle(play, {.level = level, .difficulty = difficulty, .quiet = true});
        Level& battle = *Level::instance;
        battle.currentLevelScore = 100;
        // 99 runaways and wasHitted rule out the no-mercy and flawless bonuses, leaving the 100
        // alone. They are set before adjust runs, so that a test can undo them.
        battle.runAways = 99;
        ArkonScript::instance->wasHitted = true;
        if (adjust) adjust(battle);
        battle.FiveSecondWinDelay();
        play.run(0.6);
    }

    void leaveBy(const char* button) {
        tap(play, std::string("VictoryCanvas/") + button);
        awaitHub(play);
    }

    std::string flushed(std::string_view key) const { return flushedValue(*storage, key); }

    /// The sum that a label shows, such as "+$1,234" in gold.
    static double shownMoney(std::string_view path) {
        // Tags, signs and commas are removed, so "<color=#F4E386FF>+$1,234</color>" becomes
        // "1234".
        const std::string text = std::regex_replace(textOf(path), std::regex("<[^>]*>|[+$,]"), "");
        EXPECT_THAT(text, testing::MatchesRegex("[0-9]+")) << path;
        // A failed expectation does not stop the test, and the leading zero keeps stod from
        // throwing on an empty text.
        return std::stod("0" + text);
    }
};
INSTANTIATE_TEST_SUITE_P(, Victory, kBothDevices, deviceName);

TEST_P(Victory, ARealBattleBanksWhatTheScreenShows) {
    finishBoot(play);
    setMoney(1234);  // So that the total differs from what the battle earned.
    startBattle(play);
    ASSERT_TRUE(fightUntil(play, [] { return ScoreMenuRK::instance->create; }));
    play.run(0.6);
    EXPECT_THAT(textOf("KillsGroup/Cell0/TitleText"), HasSubstr(fmt::format(" x {} = ", Level::instance->killsCount)));
    EXPECT_GT(shownMoney("AddMoneyLabel"), 0);
    const double total = shownMoney("TotalMoney");

    leaveBy("NextButton");
    // The label shows whole money, while the stored sum may have a fraction.
    EXPECT_EQ(std::trunc(std::stod(flushed("playerScore"))), total);
    play.run(2);  // The hub counts the money up.
    EXPECT_EQ(shownMoney("HubCanvas/MoneyLabel"), total);
    EXPECT_EQ(flushed("playerLevel"), "2");
}

TEST_P(Victory, EveryKindThatALevelSendsIsListedWithItsOwnPayAndPicture) {
    finishBoot(play);
    // A copy, so adding the leader does not change the shared list.
    auto kinds = AllEnemies::instance->enemies;
    kinds.push_back(AllEnemies::unitJediLeader);
    std::map<std::string, engine::Sprite> pictures;
    startBattle(play, {.quiet = true});
    for (const auto& kind : kinds) {
        const AiControll& unit = *kind->get<AiControll>();
        SCOPED_TRACE(unit.unitName);
        Level::NullValues();
        Level::instance->AddPoints(unit.points, unit.unitName, {});
        ScoreMenuRK::instance->Create(true, false);
        play.run(0.6);
        EXPECT_THAT(textOf("KillsGroup/Cell0/TitleText"),
                    testing::StartsWith(unit.viewName + " " + GoldMoney(Level::instance->currentLevelScore)));

        const engine::Sprite picture = findElement("KillsGroup/Cell0/IconImage")->get<engine::Image>()->sprite;
        pictures[unit.unitName] = picture;
        // The map keeps the pictures of the kinds seen so far, so a count of 1 means that none of
        // them shares this one.
        EXPECT_EQ(std::ranges::count(pictures | std::views::values, picture), 1);
        ScoreMenuRK::instance->DestroyElements();
    }
}

TEST_P(Victory, KillsAreListedInTheOrderInWhichTheirKindsEnteredTheLevel) {
    startBattle(play, {.quiet = true});
    const auto& kinds = AllEnemies::instance->enemies;
    ASSERT_GE(kinds.size(), 3U);
    for (const auto& kind : kinds) {
        const AiControll& unit = *kind->get<AiControll>();
        Level::instance->AddPoints(unit.points, unit.unitName, {});
    }
    ScoreMenuRK::instance->Create(true, false);
    play.run(0.6);
    for (int row = 0; row < 3; ++row) {
        EXPECT_THAT(textOf(fmt::format("KillsGroup/Cell{}/TitleText", row)),
                    testing::StartsWith(kinds[row]->get<AiControll>()->viewName + " "))
            << row;
    }
}

TEST_P(Victory, BonusesGrowWithTheAbsoluteLevelAndCombosCloseUp) {
    // Level 2 of the second difficulty is 20 + 2 = 22 in absolute terms, which is the factor for
    // both bonuses. Runaways exactly at the allowed number still earn the no-mercy one, and 4 hits
    // in 4 shots make the 100%.
    winPlainly(2, Difficulty::ADVANCED, [](Level& battle) {
        battle.runAways = StatsLogic::GetRunAwayAllowed(2, Difficulty::ADVANCED);
        battle.shots = battle.hits = 4;
        battle.comboCounts[ComboStreakAchivements::MULTIKILL] = 2;
    });
    const float bonuses = 22 * (StatsLogic::AccuracyBonusScore() + StatsLogic::NoMercyBonusScore());
    EXPECT_EQ(ScoreMenuRK::instance->earnedMoneyForLevel,
              100 + bonuses + 2 * Level::GetComboScore(ComboStreakAchivements::MULTIKILL));
    EXPECT_THAT(textOf("AwardsGroup/Accuracy/TextLabel"), HasSubstr("100%"));
    // wasHitted stays true from winPlainly, so the flawless bonus pays nothing.
    EXPECT_THAT(textOf("AwardsGroup/FlawlessVictory/Money"), HasSubstr("$0<"));
    EXPECT_TRUE(isShowing("AwardsGroup/Combo5x"));
    EXPECT_FALSE(isShowing("AwardsGroup/Combo2x"));
    const int per = engine::toInt(Level::GetComboScore(ComboStreakAchivements::MULTIKILL));
    EXPECT_EQ(textOf("AwardsGroup/Combo5x/TextLabel"),
              fmt::format("x 2 x <color=#F4E386FF>${}</color> = <color=#F4E386FF>${}</color>", per, 2 * per));
    EXPECT_EQ(textOf("VictoryCanvas/AddMoneyLabel"), "<color=#F4E386FF>+$1250</color>");
}

TEST_P(Victory, IsBankedOnceWhateverEndsTheScreenButNotByAReplay) {
    // The replay must leave the store as it was: had it banked, the next win would end at 200
    // instead of 100.
    winPlainly();
    leaveBy("ReplayButton");
    EXPECT_EQ(Prefs::GetInt("playerLevel"), 1);

    winPlainly();
    play.pause();
    EXPECT_EQ(flushed("playerScore"), "100");
    play.resume();
    leaveBy("NextButton");
    // The pause has banked the 100 already, and leaving must not add it again.
    EXPECT_EQ(flushed("playerScore"), "100");

    winPlainly(2);
    // Restarting with the results open banks them too: 100 + 100 = 200, and winning level 2 opens
    // level 3.
    play.boot();
    EXPECT_EQ(flushed("playerScore"), "200");
    EXPECT_EQ(flushed("playerLevel"), "3");
}

TEST_P(Victory, DoubleMoneyThatComesAfterTheBankingIsBankedToo) {
    for (const bool bankedFirst : {false, true}) {
        // Less than the count's one a frame.
        winPlainly(1, Difficulty::NORMAL, [](Level& battle) { battle.currentLevelScore = 20; });
        // Read while the 20 is unbanked, so both rounds expect 20 earned plus 20 for the doubling.
        // In the second round the pause banks the first 20, and only the other 20 may follow.
        const float before = Prefs::GetFloat("playerScore");
        if (bankedFirst) {
            play.pause();
            play.resume();
        }
        ScoreMenuRK::instance->MultiplyMoney();
        ScoreMenuRK::instance->StartTotalMoneyAnimation();
        play.run(2);
        // The "$" and "<" fix both ends of the figure, so that a longer number such as 400 does
        // not pass for 40.
        EXPECT_THAT(textOf("VictoryCanvas/TotalMoney"), HasSubstr(fmt::format("${}<", before + 40)));
        leaveBy("NextButton");
        EXPECT_EQ(std::stof(flushed("playerScore")), before + 40);
    }
}

TEST_P(Victory, ASecondCountOfTheDoubledMoneyStartsAgainAndRunsBesideTheFirst) {
    winPlainly(1, Difficulty::NORMAL, [](Level& battle) { battle.currentLevelScore = 1000; });
    const int total = engine::toInt(Prefs::GetFloat("playerScore")) + 1000;
    ScoreMenuRK::instance->MultiplyMoney();
    ScoreMenuRK::instance->StartTotalMoneyAnimation();
    play.run(0.5);
    // The 18 characters skipped are the tag "<color=#F4E386FF>" and the "$"; stoi stops at the
    // closing tag.
    const auto shown = [] { return std::stoi(textOf("VictoryCanvas/TotalMoney").substr(18)); };
    EXPECT_LT(shown(), total + 1000);
    // Both counts add to the one figure, from the start again: twice as fast.
    ScoreMenuRK::instance->StartTotalMoneyAnimation();
    play.run(0.1);
    EXPECT_LT(shown(), total + 300);
    play.run(0.5);
    EXPECT_EQ(shown(), total + 1000);
}

TEST_P(Victory, TheCountOfTheDoubledMoneyReachesAFigureBeyondTheLargestInteger) {
    // Money beyond any a battle gives, as a damaged save may hold.
    winPlainly(1, Difficulty::NORMAL, [](Level& battle) {
        battle.currentLevelScore = 1000;
        battle.levelScore = 3e9f;
    });
    ScoreMenuRK::instance->MultiplyMoney();
    ScoreMenuRK::instance->StartTotalMoneyAnimation();
    play.run(2);
    // The total is held at 2147483647 and the doubled 1000 is counted on top, to 2147484647. The
    // sum is made in 64 bits because an int would overflow.
    EXPECT_THAT(textOf("VictoryCanvas/TotalMoney"),
                HasSubstr(fmt::format("${}<", std::int64_t{std::numeric_limits<int>::max()} + 1000)));
}

TEST_P(Victory, TheLastLevelOpensTheNextDifficultyAndHardRepeatsItsOwn) {
    // Level 20 is the last of a difficulty. After it NORMAL goes on at level 1 of ADVANCED, while
    // HARD has nothing above it and stays at level 20, with the money still banked.
    winPlainly(20);
    leaveBy("NextButton");
    EXPECT_EQ(Level::instance->levelAccess, 1);
    play.boot();
    awaitHub(play);
    EXPECT_EQ(Level::instance->difficulty, Difficulty::ADVANCED);
    EXPECT_EQ(Level::instance->levelNumber, 1);

    winPlainly(20, Difficulty::HARD);
    leaveBy("NextButton");
    EXPECT_EQ(flushed("difficulty"), "2");
    EXPECT_EQ(flushed("playerLevel"), "20");
    EXPECT_EQ(flushed("playerScore"), "200");
}

TEST(Defeat, TheResultsAskForTheDefeatPieceWhichIsNoneOfTheFourTracks) {
    Harness play(game());
    startBattle(play, {.quiet = true});
    ScoreMenuRK::instance->Create(false, false);
    play.run(3.1);
    // The battle's music stops, and "defeatBoss" is not among the tracks, so nothing takes its place.
    EXPECT_TRUE(engine::findAllWithTag(tags::kMusic).empty());
}

TEST(Achievements, CountOnlyInTheEditor) {
    using enum AchievmentMain::AchievementID;
    Harness play(game());
    awaitHub(play);
    const auto progress = [](auto id) { return AchievmentMain::instance->allachievs->at(id)->Progress(); };
    AchievmentMain::SendEvent(Lucky, 1);
    EXPECT_EQ(progress(Lucky), 0);

    // The platform is looked up at the event, so changing it after the start is enough.
    engine::device().platform = engine::Platform::Editor;
    for (int i = 0; i < 4; ++i) AchievmentMain::SendEvent(Lucky, 1);
    for (const LevelOutcome outcome : {LevelOutcome{7, false}, {7, true}, {8, true}, {8, true}})
        AchievmentMain::SendEvent(Veteran, outcome);
    for (const char* boss : {"ogre", "ogre", "giant"}) AchievmentMain::SendEvent(BossKiller, boss);
    // Four events leave Lucky at 3, so its progress stops there. A boss counts once: two ogres and
    // a giant make 2.
    EXPECT_EQ(progress(Lucky), 3);
    EXPECT_EQ(progress(Veteran), 1);
    EXPECT_EQ(progress(BossKiller), 2);
}

TEST(Achievements, SignInOnlyOnTheIPhone) {
    struct Service : engine::GameService {
        bool isSignedIn() const override { return signedIn; }
        // Signs in at once and passes the new true to the caller, so the result can be checked
        // right after ShowLeaderBoard.
        void signIn(const engine::Binding<bool>& done) override { done(signedIn = true); }
        bool signedIn = false;
    };
    Harness play(game());
    awaitHub(play);
    engine::setGameService(std::make_unique<Service>());
    AchievmentMain::ShowLeaderBoard();
    EXPECT_FALSE(engine::gameService().isSignedIn());
    engine::device().platform = engine::Platform::IPhone;
    AchievmentMain::ShowLeaderBoard();
    EXPECT_TRUE(engine::gameService().isSignedIn());
}

}  // namespace
}  // namespace arkon
