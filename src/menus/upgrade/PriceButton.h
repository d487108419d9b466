#pragma once

#include <string>

#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace arkon {

/// The button that buys an upgrade's next level, with its price or the maximum on it.
class PriceButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> caption;
    bool breathes = false;  ///< Pulses while it can be pressed.

    void Show(const engine::Sprite& look, std::string text, bool interactable);
    /// The caption alone: the button keeps its look and whether it can be pressed.
    void ShowText(std::string text);
    /// A look and a caption; whether it can be pressed stays.
    void ShowLook(const engine::Sprite& look, std::string text);
    /// Back to the look it was built with, which can be pressed.
    void ShowBuiltLook(std::string text);

private:
    void KeepBuiltLook();

    engine::Sprite builtLook;
    bool builtLookKept = false;
};

}  // namespace arkon
