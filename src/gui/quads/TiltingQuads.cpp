/*
 * Builds quads and buttons that drift with the device's tilt. Each is instantiated through
 * UICamera, given its look, placed, and only then set tilting.
 */
#include "gui/quads/TiltingQuads.h"

namespace arkon {

UIPlaneAcceleratable& UIPlaneAcceleratable::Create(engine::Rect createRect, const TexturePtr& bg,
                                                   IAcceleratableController& control, bool force) {
    auto& quad = UICamera::Instantiate<UIPlaneAcceleratable>(UICamera::UIElement::AccelPlane);
    quad.SetTex2d(bg);
    quad.Place(createRect, force);
    // Must follow Place, because the position at this moment becomes the resting point that the
    // drift is measured from.
    quad.StartTilting(control);
    return quad;
}

UIButtonPressableAcceleratable& UIButtonPressableAcceleratable::Create(
    engine::Rect createRect, const TexturePtr& normalTex, const ButtonCallback& func, const TexturePtr& pressedTex,
    const ButtonCallback& onPress, const ButtonCallback& onRelease, IAcceleratableController& control) {
    auto& button = UICamera::Instantiate<UIButtonPressableAcceleratable>(UICamera::UIElement::AccelButton);
    // The callbacks are wired before the button gets its textures and its place.
    button.Connect(func, onPress, onRelease);
    button.SetTextures(normalTex, pressedTex);
    button.Place(createRect, false);
    button.StartTilting(control);
    return button;
}

}  // namespace arkon
