/*
 * Empties the field and resets the statistics between battles. ClearLevel first has
 * ClearLevelObjects stop the specials and destroy units, shots and remains, then removes loose
 * effects, zeroes the counts and sets the light for the location. All of it works on
 * Level::instance and needs the AllEnemies, CommonResources, Activator and HUD instances to exist.
 */
#include "battle/effects/Activator.h"
#include "battle/effects/CommonResources.h"
#include "battle/level/AllEnemies.h"
#include "battle/level/EndsWithBattle.h"
#include "battle/level/FreezeLoop.h"
#include "battle/level/Level.h"
#include "battle/world/LightController.h"
#include "core/Tags.h"
#include "engine/particles/Lifetime.h"
#include "engine/particles/ParticleSystem.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialProgress.h"
#include "units/base/AiControll.h"
#include "units/remains/ExplodeOnDestroy.h"

namespace arkon {
namespace {

template <class Kind>
void destroyEvery() {
    for (const auto& component : engine::sceneRoot().getAllInTree<Kind>()) component->object().destroy();
}

/// Scorch marks, smoke and the like, which would fade by themselves but might last into the next battle.
void destroyLooseEffects() {
    for (const auto& object : engine::sceneRoot().children()) {
        if (object->get<engine::Lifetime>()) object->destroy();
    }
}

}  // namespace

void Level::ClearLevel() {
    ClearLevelObjects();
    destroyLooseEffects();
    NullValues();
    instance->won = false;
    LightController::SetIntensity(LightController::GetIntensityForLocation());
}

void Level::ClearLevelObjects() {
    instance->StopSpecials();
    LightController::SetDefault();

    // A wreck that is cleared away goes without its parting blast.
    for (const auto& wreck : engine::sceneRoot().getAllInTree<ExplodeOnDestroy>()) wreck->explosion = nullptr;
    // The wrecks have to be disarmed before this point, as these loops and the ones below may
    // destroy them.
    for (const auto tag : {tags::kUnit, tags::kWave, tags::kEnemyWeapon, tags::kWeapon, tags::kWounded}) {
        for (const auto& object : engine::findAllWithTag(tag)) object->destroy();
    }
    // Tags miss what is burning, grabbed or dead.
    destroyEvery<AiControll>();
    destroyEvery<EndsWithBattle>();
    Activator::instance->ResetDictionary();
    // There is no parent until a battle has been built, hence the test.
    if (instance->parentUnits) instance->parentUnits->destroy();

    LevelUIController::instance->SetVisible(false);
}

void Level::StopSpecials() {
    continiousSpecialsList.clear();
    // The flag must be tested before freezeLoop->Stop(), which clears it when the loop is running.
    // That call also ends the "Freeze" bar, so only the other bars are stopped by hand below.
    if (isFreezeSpecialWork) {
        LevelUIController::instance->HideSpecialsScreenEffects();
        isFreezeSpecialWork = false;
        if (const auto stones = CommonResources::instance->earhtQuakeStoneFall->getInTree<engine::ParticleSystem>())
            stones->stop();
    }
    freezeLoop->Stop();
    SpecialProgress& bar = LevelUIController::instance->ProgressBar();
    // The exchange reads and clears the flag in one step, so a bar is stopped only if its special
    // was running, and a second clearing leaves it alone.
    if (std::exchange(isLaserSpecialWork, false)) bar.StopProgress("ArkonLaser");
    if (std::exchange(isShieldSpecialWork, false)) bar.StopProgress("Shield");
    SpecialsLogic::ClearSpecials();
}

void Level::NullValues() {
    Level& level = *instance;
    // Entries are set to 0 rather than erased, because their order is that of the victory screen's
    // list.
    for (auto& [name, kills] : level.killsDictionary) kills = 0;
    // On an empty dictionary this fixes that order: the template slots from first to last, then
    // the leader. The soldier's second slot finds the entry of the first and adds none. Empty
    // slots are skipped.
    for (const auto& enemy : AllEnemies::instance->enemies) {
        if (enemy) level.killsDictionary[enemy->get<AiControll>()->unitName] = 0;
    }
    if (const auto leader = AllEnemies::unitJediLeader) level.killsDictionary[leader->get<AiControll>()->unitName] = 0;
    for (const auto& combo : level.streak.Combos()) level.comboCounts[combo.kind] = 0;
    level.currentLevelScore = 0;
    level.points = level.killsCount = level.runAways = level.shots = level.hits = 0;
    level.spawnTimes = level.clock.waves.monstersGo = level.clock.groups.monstersGo = 0;
}

}  // namespace arkon
