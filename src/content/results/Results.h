#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The statistics, the achievements, the battle energy and the victory screen.
void buildResults(engine::SceneObject& root);

/// A hidden window for a reward, with the parts "Panel", "Header", "Icon", "TextInfo" and "Button".
engine::SceneObject& addAwardPanel(engine::SceneObject& canvas);

}  // namespace arkon::content
