#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// Declares the templates that AllEnemies loads by path, the plain soldier aside: the kinds, their leader, the wave and
/// the group.
void declareEnemies(engine::SceneObject& root);

}  // namespace arkon::content
