#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The singletons that have no screen of their own yet.
void buildStandIns(engine::SceneObject& root);

}  // namespace arkon::content
