#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {
class TowerDisplay;
}

namespace arkon::content {

/// The knoll that the hub's tower stands on, with its lights and its camera. It starts hidden.
TowerDisplay& addTowerStage(engine::SceneObject& hub);

}  // namespace arkon::content
