#pragma once

#include <span>

#include "engine/math/Math.h"

namespace engine {

class Batch;
struct View;

struct RibbonPoint {
    glm::vec3 position;  ///< In the world.
    float width;
    Color color;
};

/// A band through the points that always faces the viewer. The texture's x runs from 0 to 1 along it.
void appendRibbon(Batch& batch, const View& view, std::span<const RibbonPoint> points);

}  // namespace engine
