#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The whole boot scene: the loading screen and the loader behind it.
void buildBootScene(engine::SceneObject& root);
/// The game scene's loading screen. Its "LoadingCanvas" is hidden until a loader shows it.
void buildLoadingScreen(engine::SceneObject& root);

}  // namespace arkon::content
