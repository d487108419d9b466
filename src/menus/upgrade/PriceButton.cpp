/*
 * Draws the buying button and remembers the picture it was built with. The methods that change the
 * picture call KeepBuiltLook first, so that ShowBuiltLook has the original to return to.
 */
#include "menus/upgrade/PriceButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/SceneObject.h"
#include "gui/animations/ButtonAnimation.h"

namespace arkon {

void PriceButton::Show(const engine::Sprite& look, std::string text, bool interactable) {
    KeepBuiltLook();
    ShowText(std::move(text));
    button->interactable = interactable;
    button->object().get<engine::Image>()->sprite = look;

    if (!breathes) return;
    const auto animation = button->object().get<ButtonAnimation>();
    // Stopped in both cases, so a button shown again starts its pulse anew and one that can't be
    // pressed stands still.
    animation->StopLeaving();
    if (interactable) animation->MakeLeaving();
}

void PriceButton::ShowText(std::string text) {
    caption->text = std::move(text);
}

void PriceButton::ShowLook(const engine::Sprite& look, std::string text) {
    KeepBuiltLook();
    ShowText(std::move(text));
    button->object().get<engine::Image>()->sprite = look;
}

void PriceButton::ShowBuiltLook(std::string text) {
    KeepBuiltLook();
    Show(builtLook, std::move(text), true);
}

void PriceButton::KeepBuiltLook() {
    // Later calls would find a picture set by Show or ShowLook and take it for the built one.
    if (builtLookKept) return;
    builtLook = button->object().get<engine::Image>()->sprite;
    builtLookKept = true;
}

}  // namespace arkon
