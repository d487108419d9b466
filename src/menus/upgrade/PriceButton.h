#pragma once

#include <string>

#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
class ValueBar;
}  // namespace engine

namespace arkon {

class Upgrade;

/// The button that buys an upgrade's next level. While that level is being researched, a bar that counts down the
/// time takes its place.
class PriceButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> caption;
    engine::Ref<engine::ValueBar> researchBar;
    engine::Ref<engine::Label> researchLabel;
    bool breathes = false;  ///< Pulses while it can be pressed.

    void Show(Upgrade& upgrade, const engine::Sprite& look, std::string text, bool interactable);

    void onUpdate() override;

private:
    engine::Ref<Upgrade> shown;
};

}  // namespace arkon
