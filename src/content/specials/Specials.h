#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The registry, its twelve specials and the screen on which they are aimed.
void buildSpecials(engine::SceneObject& root);

}  // namespace arkon::content
