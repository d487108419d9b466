#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The registry and its twelve specials.
void buildSpecials(engine::SceneObject& root);

}  // namespace arkon::content
