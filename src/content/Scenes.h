#pragma once

#include <vector>

#include "engine/scene/SceneLoader.h"

namespace arkon::content {

/// The boot scene and the game scene, in that order.
std::vector<engine::SceneRecipe> scenes();

}  // namespace arkon::content
