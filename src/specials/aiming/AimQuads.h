#pragma once

#include <array>
#include <string>

#include "engine/canvas/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "gui/quads/IClickAble.h"

namespace arkon {

class GUIPlaneController;
class Text3D;
class UIButtonPressAble;

/// The aiming screen's controls as quads. They mirror the canvas's, and lie far to the left of the screen.
class AimQuads : public engine::Component {
public:
    struct Pictures {
        engine::Sprite cancel, cancelPressed;
        engine::Sprite goDisabled, goEnabled, gear, outline, goPressed;
    };

    Pictures pictures;          ///< Lent by the screen while it is open.
    float speedGearRotate = 1;  ///< Degrees a frame.

    void Build(float depth, const ButtonCallback& go, const ButtonCallback& back, const std::string& info);
    void Remove();

    void ShowReady();
    void ShowNotReady();
    void TurnGear();
    /// `point` is in pixels from the top-left corner.
    bool IsOnButton(glm::vec2 point) const;

private:
    void BuildCancel(float depth, const ButtonCallback& back, const std::string& info);
    void BuildGo(float depth, const ButtonCallback& go);
    GUIPlaneController& AddQuad(engine::Rect rect, const engine::Sprite& picture, float depth);
    void EnableGo();

    engine::Ref<UIButtonPressAble> cancelButton222, activateButton;
    engine::Ref<GUIPlaneController> outline, gear, buttonView;
};

}  // namespace arkon
