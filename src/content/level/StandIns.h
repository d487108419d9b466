#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// For a game scene with no hub: adds the singletons that the scene lacks, boots, and starts a battle.
void buildStandIns(engine::SceneObject& root);

}  // namespace arkon::content
