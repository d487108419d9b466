#include "menus/upgrade/PriceButton.h"

#include <fmt/format.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ValueBar.h"
#include "engine/scene/SceneObject.h"
#include "gui/animations/ButtonAnimation.h"
#include "progression/upgrades/Upgrade.h"

namespace arkon {

void PriceButton::Show(Upgrade& upgrade, const engine::Sprite& look, std::string text, bool interactable) {
    shown = upgrade;
    caption->text = std::move(text);
    button->interactable = interactable;
    button->object().get<engine::Image>()->sprite = look;
    button->object().setActive(!upgrade.IsResearching());
    researchBar->object().setActive(upgrade.IsResearching());
    onUpdate();

    if (!breathes) return;
    const auto animation = button->object().get<ButtonAnimation>();
    animation->StopLeaving();
    if (interactable) animation->MakeLeaving();
}

void PriceButton::onUpdate() {
    if (!shown || !shown->IsResearching()) return;
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(shown->ResearchTimeLeft()).count();
    researchLabel->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    researchBar->setValue(engine::roundToInt((1 - shown->ResearchShareLeft()) * engine::ValueBar::kFull));
}

}  // namespace arkon
