#pragma once

#include "engine/scene/ActiveList.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class ScreenLayer;

/// Everything that takes part in the picture. Components enter and leave by themselves as they start and stop running.
struct Drawables {
    ActiveList<Camera> cameras;
    ActiveList<Light> lights;
    ActiveList<Renderer> renderers;
    ActiveList<ScreenLayer> screenLayers;
};

Drawables& drawables();

}  // namespace engine
