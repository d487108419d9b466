#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The screen of counting lines, with the victory titles that it can load.
void buildStatisticsScreen(engine::SceneObject& root);

}  // namespace arkon::content
