/*
 * Reads the game's singletons after each frame and sums up every finished battle in one
 * BattleRecord for the listener. watch moves through three states, kept in inBattle and
 * backOnHubAt: out of battle, fighting, and back on the hub while the scene settles. The record is
 * filled across all three, beginning with the time spent waiting for energy before the battle. A
 * bad value or an endless battle throws Failure out of watch.
 */
#include "autoplay/Referee.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/level/AllEnemies.h"
#include "battle/level/Level.h"
#include "battle/level/SceneTag.h"
#include "battle/tower/ArkonScript.h"
#include "engine/scene/Time.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/upgrades/Upgrade.h"
#include "units/base/AiControll.h"

namespace autoplay {

using namespace arkon;

namespace {

constexpr double kLongestBattle = 15 * 60;  ///< Seconds of game time.
constexpr double kHubSettleTime = 1;        ///< Seconds in which what the battle left behind is destroyed.

void requireSound(std::string_view what, double value) {
    // The test for finite values is needed besides the comparison, because NaN < 0 is false. Zero
    // passes.
    if (!std::isfinite(value) || value < 0) throw Failure(fmt::format("{} is {}", what, value));
}

float lifeShare() {
    return std::clamp(ArkonScript::instance->Life() / ArkonScript::instance->lifeMax, 0.0f, 1.0f);
}

std::string describeField() {
    std::string enemies;
    for (const auto& enemy : SceneTag::FindActiveAiController()) {
        const glm::vec3 place = enemy->position();
        enemies += fmt::format("\n  {} at ({:.0f}, {:.0f}, {:.0f})", enemy->name(), place.x, place.y, place.z);
    }
    return fmt::format("{} enemies and {} wounded are left{}", SceneTag::LengthAi(), SceneTag::LengthWounded(),
                       enemies);
}

}  // namespace

void Referee::watch() {
    // Has to come first: the code below dereferences other singletons without asking whether they
    // exist.
    if (!AllEnemies::instance || !AllEnemies::instance->IsLoaded()) return;
    checkValues();

    const bool onHub = TransitionMenuRK2::instance->create;
    if (!inBattle) {
        const UranusEnergy& energy = *UranusEnergy::instance;
        // This goes into the record of the battle to come, which is why beginBattle fills in
        // fields and doesn't reset the record.
        if (onHub && energy.uranusEnergy < energy.playingCost) record.waited += engine::realFrameTime();
        if (Level::instance->enabled() && !Level::instance->GetPause()) beginBattle();
    } else if (backOnHubAt) {
        if (engine::realTime() >= *backOnHubAt + kHubSettleTime) endBattle();
    } else if (onHub) {
        // The money is read on the first frame back, before the player can spend any of it on the
        // hub. With 1000 before the battle and 1250 now, earned is 250.
        backOnHubAt = engine::realTime();
        record.money = Level::instance->levelScore;
        record.earned = record.money - moneyBefore;
        takePurchases();  // A special that was used up counts again when it is bought again.
    } else {
        followBattle();
    }
}

void Referee::abandonBattle() {
    // A battle already back on the hub is complete but for the settling, so it is still reported;
    // one cut short is dropped with its record.
    if (backOnHubAt) endBattle();
    inBattle = false;
    record = {};
}

void Referee::checkValues() {
    requireSound("The money", Level::instance->levelScore);
    requireSound("The second currency", Level::instance->levelZennars);
    requireSound("The battle energy", UranusEnergy::instance->uranusEnergy);
    // The hits still in flight go on landing on a tower that has fallen.
    const ArkonScript& tower = *ArkonScript::instance;
    requireSound("The tower's life", tower.IsDead() && std::isfinite(tower.Life()) ? 0 : tower.Life());
    requireSound("The tower's energy", ArkonScript::instance->energy);
}

void Referee::beginBattle() {
    const Level& level = *Level::instance;
    inBattle = true;
    moneyBefore = level.levelScore;
    enemiesOnField.clear();
    record.level = level.levelNumber + level.DifficultyLevelAdd();
    record.startingLife = lifeShare();
    record.bought = takePurchases();
}

std::vector<std::string> Referee::takePurchases() {
    std::vector<std::string> bought;
    for (const auto* table : {&UpgradeMenuRK::instance->passiveGrades, &UpgradeMenuRK::instance->activeGrades}) {
        for (const auto& upgrade : *table) {
            // A level being researched counts as paid. Going from level 2 to 2 with research gives
            // 3 against 2, one purchase; when the research ends, level 3 gives 3 again and nothing
            // is added. A level that drops adds nothing either, but lowers the mark for the next
            // call.
            const int paid = upgrade->level + (upgrade->IsResearching() ? 1 : 0);
            const int before = std::exchange(paidLevels[upgrade->upgradeName], paid);
            bought.insert(bought.end(), std::max(0, paid - before), upgrade->upgradeName);
        }
    }
    return bought;
}

void Referee::followBattle() {
    const ArkonScript& tower = *ArkonScript::instance;
    record.won = record.won || Level::instance->IsWon();
    // Once the battle is decided the record stands still, so what happens between the outcome and
    // the hub changes neither the time nor the lowest life, and can't run into kLongestBattle.
    if (record.won || record.lowestLife == 0) return;

    record.seconds += engine::frameTime();
    record.lowestLife = tower.IsDead() ? 0 : std::min(record.lowestLife, lifeShare());
    record.specialsUsed = tower.usedSpecials;
    noteNewcomers();
    if (record.seconds > kLongestBattle) {
        throw Failure(fmt::format("The battle of level {} can't end: {}", record.level, describeField()));
    }
}

void Referee::noteNewcomers() {
    // Last frame's list is compared with this one: after A and B, a list of B and C makes only C a
    // newcomer.
    const auto known = std::exchange(enemiesOnField, SceneTag::FindActiveAiController());
    for (const auto& enemy : enemiesOnField) {
        if (std::ranges::find(known, enemy) != known.end()) continue;
        const AiControll& unit = *enemy->get<AiControll>();
        record.kinds.insert(unit.unitName);
        record.enemyLife += unit.lifeMax;
    }
}

void Referee::endBattle() {
    engine::sceneRoot().forEachInTree([this](const engine::SceneObject&) { ++record.objects; });
    inBattle = false;
    backOnHubAt.reset();
    // The state is reset and the record emptied before the listener runs, so the next battle
    // starts afresh whatever the listener does.
    onBattle(std::exchange(record, {}));
}

}  // namespace autoplay
