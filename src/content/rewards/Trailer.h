#pragma once

#include <string>
#include <vector>

#include "engine/canvas/CanvasVideoService.h"

namespace arkon::content {

/// The video service, whose clip is a trailer of the game.
engine::CanvasVideoService& addTrailer(engine::SceneObject& parent, std::vector<std::string> placements);

}  // namespace arkon::content
