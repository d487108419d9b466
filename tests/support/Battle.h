#pragma once

#include <functional>

#include "battle/level/Level.h"
#include "support/Harness.h"
#include "units/base/AiControll.h"

// Battles in the real game, for a harness made with game():
//
//     Harness play(game());
//     startBattle(play, {.level = 5, .quiet = true});
//     const auto soldier = putUnit(kSoldier, {0, 300});
//     holdOn(play, soldier->object(), 2);
namespace harness {

using Unit = engine::Ref<arkon::AiControll>;

inline constexpr std::string_view kSoldier = "Units/Unit/UnitVandalRK_2";

struct BattleSetup {
    int level = 1;
    arkon::Level::Difficulty difficulty = arkon::Level::Difficulty::NORMAL;
    bool quiet = false;  ///< Holds the spawn clock: nobody comes, and an empty field is no victory.
};

/// Runs the boot to its end, unless it is over: the templates are loaded and the hub is open.
void finishBoot(Harness& play);
/// From the boot or the hub. Makes it the profile's own level, and returns once the opening pause is over.
void startBattle(Harness& play, const BattleSetup& battle = {});
/// Steps through the loading screen and the opening pause of a battle that has been asked for.
void awaitBattle(Harness& play);
/// Lets the enemies of a quiet battle come after all.
void releaseSpawnClock();

/// A copy of a unit's template at (x, z), with the balance's values and at its own height. The tower is at (0, 100).
Unit putUnit(engine::SceneObject& original, glm::vec2 place);
Unit putUnit(std::string_view templatePath, glm::vec2 place);
/// Those that weapons can find, in the order in which they were made.
std::vector<Unit> unitsOnField();

/// Where the battle camera shows a point of the world.
glm::vec2 screenPointOf(glm::vec3 point);
/// Where to touch an enemy: the middle of its collider.
glm::vec2 screenPointOf(const engine::SceneObject& enemy);
/// Keeps a finger on an enemy for `seconds`, or until it is gone; then lifts it.
void holdOn(Harness& play, engine::Ref<engine::SceneObject> enemy, double seconds, int finger = 0);
/// Plays with one finger, always on the enemy nearest the wall, until `done`. Fails the test after the limit.
bool fightUntil(Harness& play, const std::function<bool()>& done, double limitSeconds = 300);

}  // namespace harness
