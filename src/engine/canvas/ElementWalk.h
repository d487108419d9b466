#pragma once

#include <functional>

#include "engine/canvas/Element.h"

namespace engine {

using ElementVisitor = std::function<void(Element&, const CanvasRect&, const Inherited&)>;

/// Visits the enabled elements of the active objects from `root` down, in drawing order.
void walkElements(SceneObject& root, const ElementVisitor& visit);

}  // namespace engine
