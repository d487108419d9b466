#pragma once

#include "gui/quads/IUIDrawAble.h"
#include "support/Harness.h"

namespace harness {

/// Gives an empty running scene the core services, the UI camera, the fader, the loading screen and the yes/no
/// window, booted in English.
void setUpGui();

/// The texture of a menu picture such as "Icons/gift".
arkon::TexturePtr picture(std::string_view path);

/// Where to touch a point of the quads' screen, whose y counts from the top.
glm::vec2 fromTop(float x, float y);

}  // namespace harness
