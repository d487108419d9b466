#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The twenty upgrades, the research clock, the price popup and the upgrade screen.
void buildUpgrades(engine::SceneObject& root);

}  // namespace arkon::content
