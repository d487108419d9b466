#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// CommonResources, without the soldiers' remains and the rescuer, which their own builders add; and the fireworks.
void buildSharedResources(engine::SceneObject& root);

}  // namespace arkon::content
