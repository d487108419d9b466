#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {
class UpgradeMenuRK;
}

namespace arkon::content {

/// The upgrade screen with its canvas, closed. Its tables are the caller's to fill.
UpgradeMenuRK& addUpgradeScreen(engine::SceneObject& root);

}  // namespace arkon::content
