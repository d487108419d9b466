/*
 * Builds a hold button that swaps between two stored textures and adds sounds to its tap and press
 * events. Create connects the caller's callbacks before the sound handlers, then sets the textures
 * and places the quad. Press and release pass down through the children.
 */
#include "gui/quads/UIButtonPressAble.h"

#include "battle/effects/CommonResources.h"
#include "gui/quads/UICamera.h"

namespace arkon {

UIButtonPressAble& UIButtonPressAble::Create(engine::Rect createRect, const TexturePtr& normalTex,
                                             const ButtonCallback& func, const TexturePtr& pressedTex, bool force) {
    return Create(createRect, normalTex, func, pressedTex, {}, {}, force);
}

UIButtonPressAble& UIButtonPressAble::Create(engine::Rect createRect, const TexturePtr& normalTex,
                                             const ButtonCallback& func, const TexturePtr& pressedTex,
                                             const ButtonCallback& onPress, const ButtonCallback& onRelease,
                                             bool force) {
    auto& button = UICamera::Instantiate<UIButtonPressAble>(UICamera::UIElement::ButtonPress);
    button.Connect(func, onPress, onRelease);
    // The flag is read at each tap, not here, so SetPlaySoundTouchUp still works after creation.
    button.OnClick().subscribe(button, [&button](int /*idx*/) {
        if (button.playSoundTouchUp) CommonResources::Play(EffectSound::ButtonUp);
    });
    button.OnPress().subscribe(button, [&button](int /*idx*/) {
        if (button.playSoundTouchDown) CommonResources::Play(EffectSound::ButtonDown);
    });
    button.SetTextures(normalTex, pressedTex);
    button.Place(createRect, force);
    return button;
}

void UIButtonPressAble::OnPressImplementation(int idx) {
    SetPressed(true);
    if (PressedTex2d()) SetTex2d(PressedTex2d());
    // Children are switched by a direct call with the parent's index, not by raising their OnPress
    // event.
    for (const auto& child : Children()) child->OnPressImplementation(idx);
}

void UIButtonPressAble::OnReleaseImplementation(int idx) {
    SetPressed(false);
    if (UnpressedTex2d()) SetTex2d(UnpressedTex2d());
    for (const auto& child : Children()) child->OnReleaseImplementation(idx);
}

// Both textures are stored because showing one replaces the other; release needs the normal one to
// go back to.
void UIButtonPressAble::SetTextures(const TexturePtr& normalTex, const TexturePtr& pressedTex) {
    SetPressedTex2d(pressedTex);
    SetUnpressedTex2d(normalTex);
    SetTex2d(normalTex);
}

}  // namespace arkon
