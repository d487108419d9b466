#pragma once

#include "engine/canvas/Element.h"
#include "engine/scene/Event.h"

namespace engine {

/// Makes its object's rectangle, and the blocking elements below it, something to tap.
class Button : public Element, public PointerListener {
public:
    Button() { blocksTouches = true; }

    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.82f, 1};  ///< Multiplies the button's whole tree.
    Color lockedTint{0.7f, 0.7f, 0.7f, 1};

    /// Wired up by content: `button.onClick = {menu, &Menu::Back, 0};`
    Binding<> onClick;
    Binding<> onPress;
    Binding<> onRelease;
    /// Listeners added at run time, called after `onClick`.
    Event<> clicked;

    /// Interactable itself and in every group above it.
    bool isUsable() const;

    void passDown(Inherited& inherited) const override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onTap() override;

private:
    bool isPressed() const { return *pressed; }

    Transient<bool> pressed;
};

}  // namespace engine
