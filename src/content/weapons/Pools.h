#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The effect pools, with all their blood bursts and flying parts.
void buildPools(engine::SceneObject& root);

}  // namespace arkon::content
