/*
 * Plays real battles to check how Level builds its enemies, scenery and tower model, how pauses,
 * freezes and shakes run, and how AllEnemies loads the originals. State lives in singletons and
 * statics, so each Harness must exist before they are used. Most tests then call startBattle();
 * those on AllEnemies call finishBoot() or step in while loading is under way. A quiet battle
 * releases no enemies, which leaves the field to the units a test puts there.
 */
#include <gtest/gtest.h>

#include "battle/level/AllEnemies.h"
#include "battle/level/SceneTag.h"
#include "battle/spawning/Spawner.h"
#include "battle/tower/ArkonScript.h"
#include "battle/world/CameraQuake.h"
#include "battle/world/LocationController.h"
#include "battle/world/MaterialSwitcher.h"
#include "core/app/GUIMain.h"
#include "core/save/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "progression/upgrades/Upgrade.h"
#include "support/Battle.h"

namespace arkon {
namespace {

using namespace harness;

// Counts the units inside the spawners, not the spawners themselves.
int unitsIn(const SpawnClock::Series& series) {
    int units = 0;
    for (const auto& spawner : series.spawners) units += spawner->Size();
    return units;
}

int enemiesAt(const engine::Curve& counts, int absoluteLevel) {
    // The cast drops the fraction: a curve value of 12.9 means 12 enemies.
    return static_cast<int>(counts.evaluate(static_cast<float>(absoluteLevel)));
}

TEST(Level, BuildsEveryEnemyInAdvanceAndOffTheScreen) {
    for (const engine::Device& device : {engine::Device::phone(), engine::Device::tablet()}) {
        Harness play(game({.device = device}));
        startBattle(play, {.level = 10, .quiet = true});
        const Level& level = *Level::instance;

        // Phones and tablets take their number of enemies from different curves.
        const int enemies =
            enemiesAt(device.width == engine::Device::phone().width ? level.vandalsCount : level.vandalsCountPad, 10);
        EXPECT_EQ(SceneTag::LengthAi(), enemies);
        // Each enemy belongs to just one of three lots: singles, waves or groups. They exist
        // already, though none is on the field yet.
        EXPECT_EQ(level.clock.countOfMonsters + unitsIn(level.clock.waves) + unitsIn(level.clock.groups), enemies);
        EXPECT_TRUE(unitsOnField().empty());

        int onTheLeft = 0;
        for (const auto& single : level.clock.curLevel) {
            const glm::vec3 seen = engine::Camera::main()->worldToViewport(single->position());
            // The viewport runs from 0 to 1, so 0.625 from the middle is x = -0.125 or 1.125, an
            // eighth of the screen beyond either edge.
            EXPECT_NEAR(std::abs(seen.x - 0.5f), 0.625f, 0.01f);
            EXPECT_TRUE(seen.y > 0 && seen.y < 0.9f) << seen.y;
            EXPECT_LE(single->get<AiControll>()->difficultyLevel, 10);
            onTheLeft += seen.x < 0 ? 1 : 0;
        }
        EXPECT_GT(onTheLeft, 0);
        // Together with the line above, this proves that both sides are used.
        EXPECT_LT(onTheLeft, level.clock.countOfMonsters);
    }
}

TEST(Level, TheLevelNumberPicksTheSceneryAndTheDifficultyCountsTowardTheCurves) {
    Harness play(game());
    startBattle(play, {.level = 7, .quiet = true});
    Level& level = *Level::instance;

    struct Case {
        int number;
        Level::Difficulty difficulty;
        int location;
        int absoluteLevel;
        bool hasWaves;
        bool isReplay;
    };
    using enum Level::Difficulty;
    // The battle began at level 7, so 1 and 5 come out as replays while 10 and 20 don't. Level 20
    // on HARD reads the curves at 60.
    for (const Case& c : {Case{1, NORMAL, 0, 1, false, true}, Case{5, NORMAL, 1, 5, true, true},
                          Case{10, NORMAL, 0, 10, true, false}, Case{20, HARD, 0, 60, true, false}}) {
        SCOPED_TRACE(c.number);
        // The number and difficulty are in place before the level is generated from them.
        level.levelNumber = c.number;
        level.difficulty = c.difficulty;
        level.NextLevelGenerateSync(c.number);
        play.step();

        EXPECT_EQ(SceneTag::LengthAi(), enemiesAt(level.vandalsCount, c.absoluteLevel));
        EXPECT_EQ(level.clock.waves.count > 0, c.hasWaves);
        EXPECT_EQ(level.replayLevel, c.isReplay);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(level.locations[i]->active(), i == c.location);
            EXPECT_EQ(level.locations[i]->get<LocationController>()->IsTextureSet(), i == c.location)
                << "a hidden location holds no picture";
        }
    }
}

TEST(SceneTag, AUnitCannotBeFoundBeforeItHasItsLife) {
    Harness play(game());
    startBattle(play, {.quiet = true});

    putUnit(kSoldier, {0, 300});
    EXPECT_TRUE(unitsOnField().empty());
    play.step();
    EXPECT_EQ(unitsOnField().size(), 1);
}

TEST(Level, TheTowerGetsANewModelEveryFifthUpgrade) {
    Harness play(game());
    startBattle(play, {.quiet = true});
    Level& level = *Level::instance;
    const ArkonScript& tower = *ArkonScript::instance;
    // This handle doesn't keep the template alive, so it can show at the end that the template was
    // dropped.
    const engine::Ref<engine::Template> first = engine::templates().load("Arkon/TowerLevel01New");

    // The model number is power / 5 + 1 in whole numbers, up to 9: 4 gives 1, 5 gives 2, 40 gives
    // 9, and 99 stays at 9.
    const std::vector<std::tuple<int, const char*, bool>> cases{{4, "TowerLevel01New", false},
                                                                {5, "TowerLevel02New", true},
                                                                {40, "TowerLevel09New", true},
                                                                {99, "TowerLevel09New", false}};
    for (const auto& [power, model, isNew] : cases) {
        // A handle to the old model, which turns false once that model is replaced. When the
        // number stays the same, the model must be kept.
        const auto before = tower.viewArkon;
        level.arkonPower->level = power;
        level.CreateArkonModel();
        play.step();
        EXPECT_TRUE(tower.viewArkon->name().starts_with(model)) << power;
        EXPECT_EQ(!before, isNew) << power;
        // The lightning has to start from the new model, as the old one is gone.
        EXPECT_TRUE(tower.lightningSource->isWithin(*tower.viewArkon));
    }
    EXPECT_FALSE(first) << "the template of an outgrown model is let go";
}

TEST(Level, APauseHoldsTheBattleAndATimedPauseOutlastsIt) {
    Harness play(game());
    startBattle(play);
    Level& level = *Level::instance;
    play.run(4);
    const Unit runner = unitsOnField().front();

    // An unusual time scale shows that the pause gives back the earlier value rather than 1.
    engine::setTimeScale(0.5f);
    level.SetPause(1);
    GUIMain::SetPause();
    play.step();
    const glm::vec3 place = runner->Position();
    const int waiting = level.clock.countOfMonsters;
    // Five seconds of firing at the runner under the pause must neither move nor hurt it, nor use
    // up the timed pause.
    play.hold(screenPointOf(runner->object()), 5);
    EXPECT_EQ(runner->Position(), place);
    EXPECT_EQ(runner->life, runner->lifeMax);

    GUIMain::SetUnPause();
    EXPECT_EQ(engine::timeScale(), 0.5f);
    EXPECT_TRUE(ArkonScript::instance->enabled());
    // One second of game time takes two at half speed: still paused after 1.9, over after 2.1.
    play.run(1.9);
    EXPECT_TRUE(level.GetPause());
    EXPECT_EQ(level.clock.countOfMonsters, waiting);
    play.run(0.2);
    EXPECT_FALSE(level.GetPause());

    GUIMain::SetPause();
    GUIMain::SetUnPauseWithoutSound();
    play.run(1);
    EXPECT_TRUE(level.GetPause());
}

TEST(Level, TheFreezeCatchesNewcomersUntilItEnds) {
    Harness play(game());
    startBattle(play, {.quiet = true});
    Level& level = *Level::instance;

    level.isFreezeSpecialWork = true;
    // Lasts 4 s: the first soldier, put down after the start, is frozen at 1.8, and at 4.1 the
    // flag is down.
    level.StartFreezeCourotine(4, 0.2f, "Freeze");
    const Unit early = putUnit(kSoldier, {0, 400});
    play.run(1.8);
    EXPECT_TRUE(early->IsFrozen());

    play.run(2.3);
    EXPECT_FALSE(level.isFreezeSpecialWork);
    // Arrives after the end and must stay unfrozen.
    const Unit late = putUnit(kSoldier, {80, 400});
    play.run(3);
    EXPECT_FALSE(late->IsFrozen());
    EXPECT_FALSE(early->IsFrozen());
}

TEST(Level, AShakeRunsItsTimeOutWhenTheBattleIsLeft) {
    Harness play(game());
    startBattle(play, {.quiet = true});
    CameraQuake::Quake(2, 4, 1);
    play.run(0.2);
    Level::instance->Restart();

    const engine::SceneObject& shaken = CameraQuake::instance->object();
    float travel = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const glm::vec3 before = shaken.position();
        play.step();
        // Adds up the path, because a shake keeps coming back and its net movement could be near
        // zero.
        travel += glm::distance(shaken.position(), before);
    }
    EXPECT_GT(travel, 30);
}

TEST(AllEnemies, PutsEveryKindUnderTheMaterialSwitch) {
    Harness play(game());
    finishBoot(play);
    MaterialSwitcher::instance->SetBad();
    for (const auto& original : AllEnemies::instance->enemies) {
        const auto body = original->getInTree<engine::MeshRenderer>();
        EXPECT_EQ(body->sharedMaterial()->shader, engine::Shader::Unlit) << original->name();
    }
}

TEST(AllEnemies, LoadsOnceAndCanStartABattleDirectly) {
    Harness play(game());
    finishBoot(play);
    AllEnemies& all = *AllEnemies::instance;
    ASSERT_EQ(all.enemies.size(), 13U);
    // Two slots share one original, so there are fewer kinds than slots.
    EXPECT_EQ(all.enemies[0], all.enemies[4]);
    EXPECT_GT(AllEnemies::GetAiControll("stickVandal")->speed, 0);
    EXPECT_FALSE(AllEnemies::GetAiControll("nobody"));

    int calls = 0;
    all.LoadingScreen({}, [&] { ++calls; });
    // With everything loaded, the callback runs before LoadingScreen returns.
    EXPECT_EQ(calls, 1);
    // The Story load also starts a battle, here with the enemies of level 1.
    all.LoadingScreen({}, [&] { ++calls; }, AllEnemies::NeedToLoadType::Story);
    play.run(0.3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(SceneTag::LengthAi(), enemiesAt(Level::instance->vandalsCount, 1));
    EXPECT_TRUE(ArkonScript::instance->enabled());
}

TEST(AllEnemies, TwoLoadsAtOnceFillTheSameSlots) {
    Harness play(game());
    // Waits only until the object exists, so both loads begin before loading is done.
    play.runUntil([] { return static_cast<bool>(AllEnemies::instance); });
    ASSERT_FALSE(AllEnemies::instance->IsLoaded());
    for (int i = 0; i < 2; ++i) AllEnemies::instance->LoadingScreen({}, [] {});
    finishBoot(play);
    const auto& enemies = AllEnemies::instance->enemies;
    // A second load that appended would give more than 13; the names below show that the order
    // held too.
    ASSERT_EQ(enemies.size(), 13U);
    EXPECT_EQ(enemies[0], enemies[4]);
    EXPECT_EQ(enemies[1]->get<AiControll>()->unitName, "stickBochka");
    EXPECT_EQ(enemies[12]->get<AiControll>()->unitName, "stickTankToy");
}

}  // namespace
}  // namespace arkon
