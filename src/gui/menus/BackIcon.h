#pragma once

#include "gui/menus/Elements.h"

namespace arkon {

/// Dims a screen's "BackIcon" while a finger is on its button.
inline void ShowBackPressed(engine::SceneObject& canvas, bool pressed) {
    constexpr engine::Color kPressedTint{0.7f, 0.7f, 0.7f, 1};
    Find<engine::Image>(canvas, "BackIcon").setColor(pressed ? kPressedTint : engine::kWhite);
}

}  // namespace arkon
