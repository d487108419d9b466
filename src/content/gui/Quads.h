#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The camera of the layer kUI with its light and its element templates, and the screen fader. The camera stands at
/// the origin and looks along +z; one of its units is one canvas unit.
void buildUICamera(engine::SceneObject& root);

}  // namespace arkon::content
