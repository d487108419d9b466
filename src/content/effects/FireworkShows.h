#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// Declares the templates that Fireworks chooses from.
void declareFireworks(engine::SceneObject& root);

}  // namespace arkon::content
