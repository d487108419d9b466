/*
 * Builds a hold button that changes its look by moving texture coordinates within one atlas
 * material, so no texture is swapped. Create stores the corners of both frames, and press and
 * release apply them and then raise the matching event of each child.
 */
#include "gui/quads/UIButtonPressableAtlas.h"

#include "engine/Log.h"
#include "gui/quads/MyOpen.h"
#include "gui/quads/UICamera.h"

namespace arkon {

UIButtonPressableAtlas& UIButtonPressableAtlas::Create(engine::Rect createRect, const PackedFrame& frame,
                                                       const MaterialPtr& mat, const ButtonCallback& func,
                                                       const PackedFrame& pressed, const ButtonCallback& onPress,
                                                       const ButtonCallback& onRelease, bool inverse) {
    auto& button = UICamera::Instantiate<UIButtonPressableAtlas>(UICamera::UIElement::ButtonPressAtlas);
    button.Connect(func, onPress, onRelease);
    button.ShowFrame(frame, mat, inverse);
    // Read back from the quad, so ShowFrame must have run first.
    button.unpressedUVs = button.UV();
    // Takes the same `inverse` as the normal frame, so that both looks are turned alike.
    button.pressedUVs = MyOpen::GetUVs(pressed, inverse);
    button.Place(createRect, false);
    return button;
}

void UIButtonPressableAtlas::OnPressImplementation(int /*idx*/) {
    SetPressed(true);
    SetUV(pressedUVs);
    // Each child gets its own index here, not the one passed to the parent.
    for (const auto& child : Children()) child->OnPress()(child->areaClick().Index());
}

void UIButtonPressableAtlas::OnReleaseImplementation(int /*idx*/) {
    SetPressed(false);
    SetUV(unpressedUVs);
    engine::logInfo("OnRElase");
    for (const auto& child : Children()) child->OnRelease()(child->areaClick().Index());
}

}  // namespace arkon
