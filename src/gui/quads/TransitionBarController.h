#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace arkon {

class GUIPlaneController;
class Text3D;

/// A bar with its value written on it, and a red one that blinks when it runs low. Its creator makes the parts.
class TransitionBarController : public engine::Entity {
public:
    engine::Ref<GUIPlaneController> backBar;
    engine::Ref<GUIPlaneController> foreBar;
    engine::Ref<GUIPlaneController> redBar;
    engine::Ref<GUIPlaneController> icon;  ///< Optional.
    engine::Ref<Text3D> output;

    // Kept for the creator's layout.
    glm::vec2 parentPosition;
    float iconHeight = 0;

    /// Ignored unless `valMax` is above 0.
    void SetValues(float val, float valMax);

    bool Visible() const { return visible; }
    /// All but the red bar.
    void SetVisible(bool value);
    void Remove();

    static std::string FormatValues(float v, float vMax);
    /// One fade of the red bar, and then the opposite one for as long as it shows.
    void AlphaSwitchRedBar();

private:
    bool visible = true;
    bool alphaSwitch = false;
};

}  // namespace arkon
