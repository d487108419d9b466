#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The battle controller and the enemy registry. Needs the battlefield, the tower and the loading screen.
void buildLevel(engine::SceneObject& root);

}  // namespace arkon::content
