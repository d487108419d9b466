#pragma once

#include "engine/scene/Template.h"

/// The enemies that come through the air.
namespace arkon::content {

void buildRocketman(engine::SceneObject& root);
void buildDrone(engine::SceneObject& root);
void buildHelicopter(engine::SceneObject& root);
void buildParatrooper(engine::SceneObject& root);

}  // namespace arkon::content
