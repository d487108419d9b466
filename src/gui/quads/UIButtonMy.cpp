/*
 * Builds a tappable quad from a template and enters it with UICamera, which passes it to the tap
 * detector. Creating, enabling, disabling and removing go through the virtual Register and
 * Unregister, so a subclass changes detectors by overriding those two.
 */
#include "gui/quads/UIButtonMy.h"

#include "gui/quads/UICamera.h"

namespace arkon {

UIButtonMy& UIButtonMy::Create(engine::Rect createRect, const TexturePtr& bg, const ButtonCallback& func, bool force) {
    auto& button = UICamera::Instantiate<UIButtonMy>(UICamera::UIElement::Button);
    button.OnClick().subscribe(button, func);
    button.Register();
    button.SetTex2d(bg);
    button.Place(createRect, force);
    return button;
}

void UIButtonMy::SetEnabled(bool value) {
    // exchange returns the old value, so repeating the current state does not register the button
    // twice.
    if (std::exchange(allotToClick, value) == value) return;
    if (value) {
        Register();
    } else {
        Unregister();
    }
}

void UIButtonMy::Remove() {
    Unregister();
    GUIPlaneController::Remove();
}

void UIButtonMy::Register() {
    UICamera::AddElement(static_cast<IClickAble&>(*this));
}

void UIButtonMy::Unregister() {
    UICamera::RemoveElement(static_cast<IClickAble&>(*this));
}

void UIButtonMy::OnPlaced() {
    // The quad's rectangle is centred, while the touch area is given its top left corner.
    area.SetAreaRect(UICamera::CenterRectToTopLeftRect(GetCurrentRect()));
}

}  // namespace arkon
