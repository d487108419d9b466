/*
 * Plays battles through the harness and checks that each reaches one end: a victory, a defeat, a
 * cleared field or an exact repeat. The tests create a Harness first and call startBattle second,
 * and only then read Level::instance and ArkonScript::instance. Touches drive the battle through
 * fightUntil until a condition holds, or a test calls the level directly to reach an end at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/level/SceneTag.h"
#include "battle/tower/ArkonScript.h"
#include "battle/world/VictoryControl.h"
#include "core/Tags.h"
#include "core/app/GUIMain.h"
#include "core/save/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/results/StatsLogic.h"
#include "support/Battle.h"

namespace arkon {
namespace {

using namespace harness;

bool isWon() {
    return Level::instance->IsWon();
}

/// The paths of the objects that a battle might leave: those loose in the scene, sounds aside, and the level's own.
std::vector<std::string> looseObjects() {
    std::vector<std::string> paths;
    // Only direct children are listed, and by path, so a list taken before a clean-up can still be
    // compared when the objects are gone.
    for (const engine::SceneObject* parent : {&engine::sceneRoot(), &Level::instance->object()}) {
        for (const auto& object : parent->children()) {
            if (object->tag() != tags::kSound && object->tag() != tags::kMusic) paths.push_back(object->path());
        }
    }
    return paths;
}

TEST(Battle, IsWonByTouchAlone) {
    Harness play(game());
    startBattle(play);
    const Level& level = *Level::instance;

    ASSERT_TRUE(fightUntil(play, isWon));
    // A monster that runs away counts towards the end like a killed one, so the two counters
    // together must use up the plan.
    EXPECT_EQ(level.killsCount + level.runAways, level.clock.maxCountOfMonsters);
    EXPECT_GT(level.currentLevelScore, 0);
    EXPECT_GT(level.hits, 0);
    EXPECT_FALSE(ArkonScript::instance->enabled());

    const auto word = engine::sceneRoot().getInTree<VictoryControl>()->victoryText;
    const auto wipe = [&] { return word->get<engine::Renderer>()->material()->number("_DissolveMaskOffset"); };
    play.run(3);
    EXPECT_TRUE(word->activeInScene());
    EXPECT_EQ(wipe(), 5);

    play.runUntil([] { return StatsLogic::instance->levelProgress == StatsLogic::Result::WIN; }, 15);
    EXPECT_FALSE(word->activeInScene());
    EXPECT_EQ(wipe(), VictoryControl::kCovered) << "ready for the next victory";
}

TEST(Battle, IsLostWhenNobodyDefendsAndPaysNothing) {
    Harness play(game());
    startBattle(play, {.level = 4});
    const Level& level = *Level::instance;
    const float money = level.levelScore;

    // Two kills first give the battle a score that the defeat must leave unpaid. After them the
    // test sends no more touches, and the tower has 200 seconds to fall.
    fightUntil(play, [&] { return level.killsCount >= 2; });
    ASSERT_TRUE(play.runUntil([] { return ArkonScript::instance->IsDead(); }, 200));
    ASSERT_TRUE(play.runUntil([] { return TransitionMenuRK2::instance->create; }, 15));
    play.step();

    EXPECT_FALSE(isWon());
    EXPECT_EQ(level.levelScore, money);
    EXPECT_EQ(Prefs::GetInt("playerLevel"), 4);
    EXPECT_EQ(SceneTag::LengthAi(), 0);

    startBattle(play);
    EXPECT_TRUE(fightUntil(play, isWon));
}

TEST(Battle, HasOneOutcome) {
    Harness play(game());
    startBattle(play, {.quiet = true});
    Level& level = *Level::instance;
    ArkonScript& tower = *ArkonScript::instance;
    const auto shootTheTower = [&] {
        tower.SetLife(0);
        tower.TakeDamage(*engine::templates().load(kSoldier)->get<AiControll>());
    };

    level.parentUnits->destroy();
    play.step();
    level.ZeroMonsters();
    ASSERT_TRUE(isWon());

    // Neither a late shot nor a resume starts anything.
    shootTheTower();
    GUIMain::SetUnPause();
    EXPECT_FALSE(tower.IsDead());
    // The lambda asked for a life of 0, so a positive life shows that a won battle refuses the
    // change itself, not just the fall.
    EXPECT_GT(tower.life, 0);
    EXPECT_FALSE(tower.enabled());

    level.Restart();
    startBattle(play, {.quiet = true});
    // The reverse order: here the tower falls before ZeroMonsters is called, so the defeat stands
    // and the victory is refused.
    level.parentUnits->destroy();
    shootTheTower();
    play.step();
    level.ZeroMonsters();
    EXPECT_TRUE(tower.IsDead());
    EXPECT_FALSE(isWon());
}

TEST(Battle, LeavesNoObjectBehind) {
    Harness play(game());
    startBattle(play, {.quiet = true});
    Level& level = *Level::instance;
    Level::ClearLevel();
    play.step();
    // Taken after a first battle has been started and cleared, so whatever the scene keeps for
    // good is in the list already.
    const auto before = looseObjects();

    // Cleared at several moments of a battle with every kind of enemy, with a bolt in the air.
    for (const int kills : {3, 12, 25}) {
        level.Restart();
        startBattle(play, {.level = 20});
        ArkonScript::instance->life = ArkonScript::instance->energy = 1e6f;
        fightUntil(play, [&] { return level.killsCount >= kills; });
        engine::SceneObject& burning = putUnit(kSoldier, {0, 300})->object();
        burning.setParent(level.object());  // As a wave's are.
        burning.setTag(engine::kUntagged);
        play.fingerDown(screenPointOf({100, 0, 250}));
        play.run(0.1);

        Level::ClearLevel();
        level.setEnabled(false);
        play.fingerUp();
        play.step();
        // A subset, because this clean-up may remove more than the first one did. Each listed path
        // matches at most one object, so a second object with a path listed once still fails.
        EXPECT_THAT(looseObjects(), testing::IsSubsetOf(before)) << kills;
        EXPECT_EQ(SceneTag::LengthAi() + SceneTag::LengthWounded(), 0);
    }
}

TEST(Battle, TheSameSeedAndTouchesGiveTheSameBattle) {
    const auto record = [](std::uint64_t seed) {
        Harness play(game({.seed = seed}));
        startBattle(play, {.level = 8});
        fightUntil(play, [] { return Level::instance->killsCount >= 15; });
        // Compared as exact numbers, with no tolerance: three for the battle, then three for each
        // unit, so four units make 3 + 4 * 3 = 15. The order of the units counts too.
        std::vector<double> state{engine::gameTime(), ArkonScript::instance->life, Level::instance->currentLevelScore};
        for (const Unit& unit : unitsOnField())
            state.insert(state.end(), {unit->Position().x, unit->Position().z, unit->life});
        return state;
    };
    const auto first = record(5);
    EXPECT_EQ(record(5), first);
    EXPECT_NE(record(6), first);
}

}  // namespace
}  // namespace arkon
