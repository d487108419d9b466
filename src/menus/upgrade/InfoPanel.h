#pragma once

#include <string>

#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {
class ElementGroup;
class Image;
}  // namespace engine

namespace arkon {

class PriceButton;
class Upgrade;

/// The window that describes one upgrade or special over the upgrade screen, and offers its next level.
class InfoPanel : public engine::Component {
public:
    engine::Ref<engine::ElementGroup> parts;  ///< All but the shade.
    engine::Ref<engine::Image> shade;
    engine::Ref<PriceButton> priceButton;
    bool shadeStays = false;      ///< The shade stays half dark while the panel closes, until it is hidden.
    engine::Binding<> onSettled;  ///< When it has grown open or shrunk shut; before it is hidden.

    bool IsOpen() const { return open; }

    void Open(const Upgrade& upgrade, const engine::Sprite& icon);
    void ShowLevel(std::string text);
    /// Shrinks and fades away; it takes no presses meanwhile.
    void Close();
    /// Closes it at once.
    void Hide();

private:
    void AnimateTo(bool opened);

    bool open = false;
};

}  // namespace arkon
