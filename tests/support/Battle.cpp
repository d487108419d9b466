/*
 * Plays real battles for tests, from loading a level to fighting it with simulated fingers.
 * startBattle runs finishBoot, Level::Load and awaitBattle in that order, and the other functions
 * work on the Level, camera and tower that exist by then. Enemies come from SceneTag, their world
 * positions go through the main camera to screen pixels, and the harness gets those as touches.
 * Finger calls step frames, so holdOn and fightUntil move time on simply by touching.
 */
#include "support/Battle.h"

#include <algorithm>
#include <limits>

#include "battle/level/AllEnemies.h"
#include "battle/level/SceneTag.h"
#include "battle/tower/ArkonScript.h"
#include "battle/tower/TouchManager.h"
#include "core/save/Prefs.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/loading/LoadingScreenRK.h"
#include "support/Hub.h"

namespace harness {
namespace {

using namespace arkon;
using Object = engine::Ref<engine::SceneObject>;

/// A tired tower gets this much energy back before the next shot.
constexpr float kEnergyToShoot = 8;

// Screen y counts up from the bottom, so this leaves out a strip along the top: a screen 1000 high
// with a disableHeight of 100 is touchable up to 900.
bool isTouchable(glm::vec2 point) {
    const glm::vec2 screen = engine::device().size();
    return engine::Rect{0, 0, screen.x, screen.y - TouchManager::instance->disableHeight}.contains(point);
}

Object mostDangerousEnemy() {
    auto enemies = SceneTag::FindActiveAiController();
    std::ranges::copy(SceneTag::FindActiveWounded(), std::back_inserter(enemies));
    // Filtering comes before the distance is compared, so a near enemy that no finger can reach
    // doesn't hide a farther one that can be hit.
    std::erase_if(enemies, [](const Object& enemy) {
        return enemy->tag() == engine::kUntagged || !isTouchable(screenPointOf(*enemy));
    });
    // Only the distance along z counts, on either side of the border: with the border at 100, an
    // enemy at 90 is chosen before one at 130.
    const auto nearest = std::ranges::min_element(enemies, {}, [](const Object& enemy) {
        return std::abs(enemy->position().z - Level::instance->playingBorder.z);
    });
    return nearest == enemies.end() ? nullptr : *nearest;
}

}  // namespace

void finishBoot(Harness& play) {
    play.runUntil(
        [] { return AllEnemies::instance && AllEnemies::instance->IsLoaded() && !LoadingScreenRK::instance->create; });
    holdTutorials();
}

void startBattle(Harness& play, const BattleSetup& battle) {
    finishBoot(play);
    Level& level = *Level::instance;
    Prefs::SetInt("playerLevel", battle.level);
    Prefs::SetInt("difficulty", static_cast<int>(battle.difficulty));
    level.levelNumber = level.levelAccess = battle.level;
    level.difficulty = battle.difficulty;
    // Infinity stays infinite whatever finite time is added, so the clock stands until
    // releaseSpawnClock puts it back to 0, where other battles start.
    level.clock.time = battle.quiet ? std::numeric_limits<float>::infinity() : 0;

    TransitionMenuRK2::instance->DestroyElements();
    level.loadingCanvas->setActive(true);
    level.Load();
    awaitBattle(play);
}

void awaitBattle(Harness& play) {
    play.runUntil([] { return !Level::instance->GetPause(); });
}

void releaseSpawnClock() {
    Level::instance->clock.time = 0;
}

Unit putUnit(engine::SceneObject& original, glm::vec2 place) {
    AiControll& kind = *original.get<AiControll>();
    // Kinds that no level uses have not read their balance.
    if (AllEnemies::GetAiControll(kind.unitName) != Unit(kind)) kind.setSettings(kind.SettingsName());
    // The second part of place becomes the world's z: {0, 300} with a heightSpawn of 5 gives (0,
    // 5, 300).
    return engine::instantiate(
        kind, {.position = glm::vec3(place.x, kind.heightSpawn, place.y), .parent = Level::instance->parentUnits});
}

Unit putUnit(std::string_view templatePath, glm::vec2 place) {
    return putUnit(*engine::templates().load(templatePath), place);
}

std::vector<Unit> unitsOnField() {
    std::vector<Unit> units;
    // Wounded units are not fetched here, though mostDangerousEnemy adds them to its choice.
    for (const Object& object : SceneTag::FindActiveAiController()) units.push_back(object->get<AiControll>());
    return units;
}

glm::vec2 screenPointOf(glm::vec3 point) {
    return engine::Camera::main()->worldToScreen(point);
}

glm::vec2 screenPointOf(const engine::SceneObject& enemy) {
    const auto collider = enemy.get<engine::Collider>();
    return screenPointOf(collider ? enemy.toWorld(collider->center) : enemy.position());
}

// The enemy must exist on entry, as its position is read before the loop checks it. Later it may
// vanish in any frame, and the finger is still lifted.
void holdOn(Harness& play, Object enemy, double seconds, int finger) {
    const double end = engine::realTime() + seconds;
    play.fingerDown(screenPointOf(*enemy), finger);
    while (enemy && engine::realTime() < end) play.fingerMove(screenPointOf(*enemy), finger);
    play.fingerUp(finger);
}

bool fightUntil(Harness& play, const std::function<bool()>& done, double limitSeconds) {
    constexpr double kLongestShot = 1;
    const double end = engine::realTime() + limitSeconds;
    while (!done() && engine::realTime() < end) {
        const Object enemy = mostDangerousEnemy();
        // Energy of exactly kEnergyToShoot still waits; the tower has to have more.
        if (enemy && ArkonScript::instance->energy > kEnergyToShoot) {
            holdOn(play, enemy, kLongestShot);
        } else {
            play.step();
        }
    }
    // A limit of 0 steps no further frame: it asks done once more and fails the test if the answer
    // is no.
    return play.runUntil(done, 0);
}

}  // namespace harness
