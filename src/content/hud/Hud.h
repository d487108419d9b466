#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The battle's HUD with its pause panel, the notice centre and the combo texts. Needs the level.
void buildHud(engine::SceneObject& root);

}  // namespace arkon::content
