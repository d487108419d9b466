#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The skins and the screen that sells them.
void buildSkinScreen(engine::SceneObject& root);

}  // namespace arkon::content
