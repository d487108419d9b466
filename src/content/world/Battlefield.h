#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace arkon::content {

/// The middle of the field. The wall runs along x through it.
inline const glm::vec3 kTowerPlace{0, 0, 100};

/// The scenery and the wall are modelled for a tablet's field. A phone looks closer, and has them this much smaller.
float fieldScale();

/// The main camera, the light, the ground and the locations. Also declares the tower models and the wall.
void buildBattlefield(engine::SceneObject& root);

/// The scenery of a built battlefield: the valley, the badland and the snowfield.
std::vector<engine::Ref<engine::SceneObject>> locationsIn(engine::SceneObject& root);

}  // namespace arkon::content
