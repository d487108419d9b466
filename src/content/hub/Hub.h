#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The hub, whose start boots the game: it has to be built after everything that the boot prepares.
void buildHub(engine::SceneObject& root);

}  // namespace arkon::content
