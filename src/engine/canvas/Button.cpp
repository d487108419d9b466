/*
 * Answers a finger with press, release and click bindings, and tints its tree while locked or
 * pressed.
 */
#include "engine/canvas/Button.h"

#include "engine/scene/SceneObject.h"

namespace engine {

bool Button::isUsable() const {
    if (!interactable) return false;
    for (Ref<SceneObject> above = object(); above; above = above->parent()) {
        // A disabled group locks nothing, and one enabled group with `interactable` off is enough
        // to lock the button.
        const Ref<ElementGroup> group = above->get<ElementGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

void Button::passDown(Inherited& inherited) const {
    if (!isUsable()) {
        inherited.tint *= lockedTint;
    } else if (isPressed()) {
        inherited.tint *= pressedTint;
    }
}

void Button::onPointerDown() {
    if (!isUsable()) return;
    pressed = true;
    onPress();
}

void Button::onPointerUp() {
    // Pairs each onRelease with an onPress: a press refused while locked has left `pressed` false,
    // and a button locked during the press still releases.
    if (std::exchange(*pressed, false)) onRelease();
}

void Button::onTap() {
    if (!isUsable()) return;
    onClick();
    clicked();
}

}  // namespace engine
