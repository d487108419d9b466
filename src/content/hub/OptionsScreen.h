/*
 * Declares the builder of the options screen under a given root.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

void buildOptionsScreen(engine::SceneObject& root);

}  // namespace arkon::content
