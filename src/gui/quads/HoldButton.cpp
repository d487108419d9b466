/*
 * Wires a press-and-hold button's callbacks and registers it with UICamera as an IPressAble. Its
 * child list holds buttons that are disabled on joining and enabled again on leaving.
 */
#include "gui/quads/HoldButton.h"

#include "gui/quads/UICamera.h"

namespace arkon {

void HoldButton::AddChild(IPressAble& press) {
    childs.emplace_back(press);
    press.SetEnabled(false);
}

// Erases every entry for this child, so one that was added twice is gone after a single call.
void HoldButton::RemoveChild(IPressAble& press) {
    std::erase(childs, engine::Ref<IPressAble>(press));
    press.SetEnabled(true);
}

void HoldButton::Connect(const ButtonCallback& func, const ButtonCallback& onPress, const ButtonCallback& onRelease) {
    OnClick().subscribe(*this, func);
    OnPressFunc.subscribe(*this, [this](int idx) { OnPressImplementation(idx); });
    OnPressFunc.subscribe(*this, onPress);
    OnReleaseFunc.subscribe(*this, [this](int idx) { OnReleaseImplementation(idx); });
    OnReleaseFunc.subscribe(*this, onRelease);
    Register();
}

std::vector<engine::Ref<IPressAble>> HoldButton::Children() const {
    // Filters a copy, so entries for destroyed children stay in the member list.
    auto living = childs;
    std::erase(living, nullptr);
    return living;
}

void HoldButton::Register() {
    UICamera::AddElement(static_cast<IPressAble&>(*this));
}

void HoldButton::Unregister() {
    UICamera::RemoveElement(static_cast<IPressAble&>(*this));
}

}  // namespace arkon
