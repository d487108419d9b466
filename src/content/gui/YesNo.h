/*
 * Declares the builder of the yes-no window under a given root.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

void buildYesNoWindow(engine::SceneObject& root);

}  // namespace arkon::content
