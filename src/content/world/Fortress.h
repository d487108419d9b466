#pragma once

#include "engine/scene/Template.h"

/// What the player defends.
namespace arkon::content {

inline constexpr int kTowerLevels = 9;
/// The size of the tower on a tablet's field, as in the balance settings. The wreck is made to match.
inline constexpr float kTowerScale = 1.2f;

/// "Arkon/TowerLevel01New" to "Arkon/TowerLevel09New"; the root has an ArkonModelLoad.
engine::Ref<engine::Template> towerModel(int level);
/// "Wall/PreFabs/WallLevel1"; the root has a WallScript.
engine::Ref<engine::Template> wall();
/// Lets the level and the hub load all of these by path.
void declareFortress();

/// The smoking ruin of the tower, inactive.
engine::SceneObject& addTowerWreck(engine::SceneObject& parent);
/// One of several broken pieces of the tower, some 16 units across and centred on the parent; any number will do.
engine::SceneObject& addTowerDebris(engine::SceneObject& parent, int number);

}  // namespace arkon::content
