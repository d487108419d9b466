#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The title screen, after the loading screen whose canvas it borrows.
void buildTitleScreen(engine::SceneObject& root);

}  // namespace arkon::content
