#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// Gives the tower the aiming manager, with its canvas, its marks and its light.
void buildAimingScreen(engine::SceneObject& root);

}  // namespace arkon::content
