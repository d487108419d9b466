/*
 * Builds a battle: clears the old field, sets up scenery and tower, works out how many enemies
 * come singly, in waves and in groups, and instantiates them inactive. The clock's counts carry
 * the data from step to step. SetLevelParameters fills in the totals, ReserveSpawnerUnits takes
 * the spawners' share out of them, and the building steps use what is left, so that order matters
 * both in the coroutine and in its synchronous twin. SpawnWave and SpawnGroup work differently:
 * they build a spawner on the spot and start it.
 */
#include <algorithm>
#include <cmath>

#include "battle/level/AllEnemies.h"
#include "battle/level/Level.h"
#include "battle/spawning/GroupGenerator.h"
#include "battle/spawning/WaveGenerator.h"
#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponChanger.h"
#include "core/app/GUIMain.h"
#include "core/save/Prefs.h"
#include "engine/math/Random.h"
#include "menus/loading/LoadingScreenRK.h"
#include "progression/results/StatsLogic.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/LevelUIController.h"
#include "units/base/AiControll.h"

// A whole battle is built in advance, so that no enemy has to be made during play.
namespace arkon {
namespace {

using engine::rulesRandom;

// The stretch of the loading bar that building the enemies takes.
constexpr float kBarBeforeEnemies = 0.4f;
constexpr float kBarAfterEnemies = 0.9f;

/// A single enters on the far z side when a draw from 1 to this exceeds the tower's z, which is 100: an even chance.
constexpr int kSideDraw = 199;

/// Moves the loading bar; awaiting the result ends the step.
engine::Wait progress(float value) {
    LoadingScreenRK::instance->RunToValue(value);
    return engine::endOfFrame();
}

bool isBossFight() {
    return StatsLogic::GetLevelType() == StatsLogic::LevelType::BossFight;
}

}  // namespace

void Level::NextLevelGenerate() {
    startRoutine(Generate(levelNumber));
}

engine::Routine Level::Generate(int level) {
    LoadingScreenRK::instance->loadingType = LoadingScreenRK::LoadingType::normal;
    LoadingScreenRK::instance->ClearEnergyBar();
    co_await progress(0);
    SpecialsLogic::instance->ResetAll();
    co_await progress(0.1f);
    DestroySingles();
    co_await progress(0.2f);
    PrepareField();
    co_await progress(0.25f);
    LocationGenerate();
    co_await progress(0.3f);
    SetLevelParameters(level);
    CreateArkonModel();
    co_await progress(kBarBeforeEnemies);

    // Has to follow SetLevelParameters and precede the loop: until now countOfMonsters includes
    // the members of waves and groups, and the loop would build those as singles too.
    ReserveSpawnerUnits();
    // With 68 singles and 3 waves this is 71, so the last wait in the loop shows 0.4 + 0.5 * 67 /
    // 71, about 0.87, and the spawners fill the rest. When both counts are 0 the loop doesn't run,
    // so nothing is divided by it.
    const auto all = static_cast<float>(clock.countOfMonsters + clock.waves.count);
    // One single a frame; the spawners follow in the frame of the last one.
    for (int done = 0; done < clock.countOfMonsters; ++done) {
        if (done > 0) co_await progress(std::lerp(kBarBeforeEnemies, kBarAfterEnemies, static_cast<float>(done) / all));
        if (const auto* kind = ChooseRandomEnemy()) BuildSingle(*kind);
    }
    BuildSpawners();
    co_await progress(kBarAfterEnemies);

    LoadingScreenRK::instance->EndOfLoad();
    FinishGeneration(level);
    co_await progress(1);
    GUIMain::SetScreenSettings(GUIMain::Screens::GameScreen);
}

// Takes the same steps as Generate in a single call, without the loading screen. A step added to
// one belongs in the other at the same place.
void Level::NextLevelGenerateSync(int level) {
    SpecialsLogic::instance->ResetAll();
    DestroySingles();
    PrepareField();
    LocationGenerate();
    SetLevelParameters(level);
    CreateArkonModel();
    ReserveSpawnerUnits();
    for (int i = 0; i < clock.countOfMonsters; ++i) {
        if (const auto* kind = ChooseRandomEnemy()) BuildSingle(*kind);
    }
    BuildSpawners();
    FinishGeneration(level);
    GUIMain::SetScreenSettings(GUIMain::Screens::GameScreen);
}

void Level::DestroySingles() {
    for (const auto& unit : clock.curLevel) {
        // A unit destroyed during the battle leaves an empty reference behind, hence the test.
        if (unit) unit->destroy();
    }
    clock.curLevel.clear();
}

void Level::PrepareField() {
    ClearLevel();
    // Units and spawners are instantiated under this object, so it has to exist before the first
    // of them is built.
    parentUnits = object().addChild("UnitsTospawn");
    WeaponChanger::instance->RefreshAccess();
    WeaponChanger::instance->Reset();
}

// The level plus the difficulty's addition sets the numbers and the pace, while the plain level
// decides which kinds may appear. The difficulty therefore doesn't unlock a kind early.
void Level::SetLevelParameters(int level) {
    if (gameMode == GameMode::Story && isBossFight()) {
        // With these counts at 0, the sizes kept from an earlier battle have no effect: the
        // reservation comes to 0 and the building loops don't run.
        clock.countOfMonsters = clock.waves.count = clock.groups.count = 0;
        return;
    }
    const int absoluteLevel = level + DifficultyLevelAdd();
    const auto at = static_cast<float>(absoluteLevel);
    clock.countOfMonsters = engine::toInt(std::floor(VandalCurrentDeviceCount().evaluate(at)));

    const int unitsInWaves = waveShare.UnitsAt(absoluteLevel, clock.countOfMonsters);
    // The number of waves is drawn, so the same level may bring a few large waves or many small
    // ones. The number of groups below follows directly from their units.
    clock.waves.count = unitsInWaves > 0 ? rulesRandom().whole(1, waveShare.SpawnersFor(unitsInWaves)) : 0;
    waveSize = engine::divide(unitsInWaves, clock.waves.count);

    const int unitsInGroups = groupShare.UnitsAt(absoluteLevel, clock.countOfMonsters);
    clock.groups.count = groupShare.SpawnersFor(unitsInGroups);
    groupSize = engine::divide(unitsInGroups, clock.groups.count);

    clock.spawnFrequencyMax = SpawnFreqCurve().evaluate(at);
    clock.spawnFrequencyMin = MinFreqCurve().evaluate(at);

    difficultyCurrentLevel = level;
    randomSelector.Clear();
    for (const auto& enemy : AllEnemies::instance->enemies) {
        const auto unit = enemy ? enemy->get<AiControll>() : nullptr;
        if (unit && unit->difficultyLevel <= level) randomSelector.AddAiControll(*unit);
    }
    // Waits for the full list, since the share of each kind depends on the sum over all of them.
    randomSelector.CountPercents();

    // The new battle waits out the countdown first, whatever tick the last one left due.
    clock.DropTick();
    clock.RecalcFreqs();
}

// Subtracts count times size rather than the units first planned, so the singles absorb any
// difference that rounding makes. For example, of 100 enemies, 3 waves of 8 and 2 groups of 4
// reserve 32, which leaves 68 singles.
void Level::ReserveSpawnerUnits() {
    const int reserved = clock.waves.count * waveSize + clock.groups.count * groupSize;
    clock.countOfMonsters -= reserved;
}

engine::SceneObject& Level::BuildUnit(const engine::SceneObject& original) {
    engine::SceneObject& unit = engine::instantiate(original, {.parent = parentUnits});
    // Stays off until the clock releases it as a single or its spawner sends it in.
    unit.setActive(false);
    return unit;
}

void Level::BuildSingle(const engine::SceneObject& original) {
    engine::SceneObject& unit = BuildUnit(original);
    const float x = rulesRandom().real(playingBorder.xMin, playingBorder.xMax);
    // With the tower at z 100, draws from 101 to 199 choose the far edge and draws from 1 to 100
    // the near one.
    const bool farSide = playingBorder.z < static_cast<float>(rulesRandom().whole(1, kSideDraw));
    unit.setPosition({x, unit.get<AiControll>()->heightSpawn, farSide ? playingBorder.zMax : playingBorder.zMin});
    clock.curLevel.emplace_back(unit);
}

void Level::StarTaskUnitKill(const engine::SceneObject& original, int countTask) {
    for (int i = 0; i < countTask; ++i) BuildSingle(original);
    // The count rises along with curLevel because ReleaseSingle uses it as the index of the next
    // unit to release.
    clock.countOfMonsters += countTask;
}

void Level::BuildSpawners() {
    clock.maxCountOfMonsters = clock.countOfMonsters;
    // Only singles are counted by now, so this replaces the spacing from SetLevelParameters, which
    // still included the spawners' units.
    clock.RecalcFreqs();
    clock.waves.spawners.clear();
    for (int i = 0; i < clock.waves.count; ++i) clock.waves.spawners.emplace_back(BuildWave(waveSize));
    clock.groups.spawners.clear();
    for (int i = 0; i < clock.groups.count; ++i) clock.groups.spawners.emplace_back(BuildGroup(groupSize));

    // IsFieldWon fails while this is false, so an empty field alone doesn't win a boss fight.
    createBoss = !isBossFight();
    if (createBoss) spawnTimes = StatsLogic::spawnTimes;
}

WaveGenerator& Level::BuildWave(int size) {
    auto& wave =
        engine::instantiate(*AllEnemies::instance->waves.front()->get<WaveGenerator>(), {.parent = parentUnits});
    const bool needLeader = wave.NeedJediLeader(difficultyCurrentLevel, static_cast<int>(difficulty));
    Spawner::Units units;
    for (int i = 0; i < size; ++i) {
        // The leader takes the first place, so it also enters first, and it counts towards the
        // size instead of adding to it. When there is no template, the place is dropped and the
        // wave is smaller.
        const engine::SceneObject* kind = i == 0 && needLeader ? wave.chief.get() : ChooseRandomEnemy();
        if (kind) units.emplace_back(BuildUnit(*kind));
    }
    wave.CreateWave(std::move(units));

    // A step to either side of the tower tells the wave which side it comes from.
    const float side = rulesRandom().chance(0.5f) ? 1 : -1;
    // Activate only compares this z with that of the border, so an offset of 1 is enough. The
    // members themselves still enter at the edge of the field.
    wave.object().setPosition(arkon->object().position() + engine::kForward * side);
    wave.object().setActive(false);
    return wave;
}

GroupGenerator& Level::BuildGroup(int size) {
    auto& group = engine::instantiate(*AllEnemies::instance->group->get<GroupGenerator>(), {.parent = parentUnits});
    Spawner::Units units;
    for (int i = 0; i < size; ++i) {
        if (const auto* kind = ChooseRandomEnemy()) units.emplace_back(BuildUnit(*kind));
    }
    group.CreateGroup(std::move(units));

    const float x = rulesRandom().real(playingBorder.xMin, playingBorder.xMax);
    const float z = rulesRandom().chance(0.5f) ? playingBorder.zMax : playingBorder.zMin;
    // The group stands on the edge itself, so its z already tells the side, and its x is the
    // middle of the stretch where its members appear.
    group.object().setPosition({x, arkon->object().position().y, z});
    return group;
}

void Level::SpawnWave() {
    if (!clock.waves.IsDue()) return;
    clock.waves.Take();
    // The size is drawn here, from 5 to 9, and doesn't depend on waveSize.
    BuildWave(rulesRandom().whole(5, 9)).Activate();
}

void Level::SpawnGroup() {
    if (!clock.groups.IsDue()) return;
    clock.groups.Take();
    BuildGroup(rulesRandom().whole(3, 5)).Activate();
}

void Level::FinishGeneration(int level) {
    SpecialsLogic::instance->setEnabled(true);
    // With a saved playerLevel of 12, level 9 is a replay and level 12 is not, unless a higher
    // difficulty than the current one is saved. AddPoints adds nothing to the level's score in a
    // replay.
    replayLevel =
        level < Prefs::GetIntOr("playerLevel", 0) || Prefs::GetIntOr("difficulty", 0) > static_cast<int>(difficulty);
    if (!LevelUIController::instance->create) LevelUIController::instance->Create();
    LevelUIController::instance->BarLevelProccess(0, 1);
}

}  // namespace arkon
