#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The videos and what they pay, the daily gift, and the offers on the hub and the victory screen, which must exist.
void buildRewards(engine::SceneObject& root);

}  // namespace arkon::content
