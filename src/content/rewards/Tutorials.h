#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The hub's two tutorials.
void buildTutorials(engine::SceneObject& root);

}  // namespace arkon::content
