#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

// What the players know of the game, read from its objects in place of what a person would see on the screen. Points
// are screen pixels from the bottom-left corner.
namespace autoplay {

struct SeenEnemy {
    engine::Id identity;  ///< Only to know it again.
    glm::vec2 point;
    bool attacking = false;
    bool harmless = false;  ///< Frozen, lying or running away.
};

/// The battle at a glance.
struct Glance {
    std::vector<SeenEnemy> enemies;  ///< Those that a finger can reach.
    float wallX = 0;
    float life = 1;  ///< How full the bar is.
    float energy = 1;

    /// Null when it is out of sight, or dead.
    const SeenEnemy* find(engine::Id identity) const;
    /// How many enemies are within `radius` of a point.
    int crowdAt(glm::vec2 point, float radius) const;
};

struct SeenButton {
    std::string name;
    glm::vec2 point;
};

Glance glanceAtBattle();
/// The pixels that a length on the battlefield takes.
float onScreen(float worldLength);

/// The buttons that a tap would press.
std::vector<SeenButton> buttonsInReach();

/// The hub is open and nothing covers it.
bool isOnHub();
/// A battle is running, and nothing covers it.
bool isFighting();

}  // namespace autoplay
