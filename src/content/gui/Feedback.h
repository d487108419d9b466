#pragma once

#include "engine/canvas/Button.h"
#include "gui/animations/ButtonAnimation.h"

namespace arkon::content {

/// Makes a canvas button spring and click under the finger.
ButtonAnimation& addFeedback(engine::Button& button);
/// The same for every button of a finished canvas that has none yet.
void addFeedbackToButtons(engine::SceneObject& canvas);

}  // namespace arkon::content
