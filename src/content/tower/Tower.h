#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The tower with its touch firing and its weapons, the shared battle resources, the effect pools, and the rules for
/// which layers meet. The tower has no model, and stays disabled, until the level starts a battle.
void buildTower(engine::SceneObject& root);

}  // namespace arkon::content
