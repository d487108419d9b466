#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
class Label;
class ValueBar;
}  // namespace engine

namespace arkon {

class Special;

/// The widgets that stand for one special in the pause panel, the same on the pad and in the grid.
class SpecialTile {
public:
    SpecialTile() = default;
    /// Finds them by name below `views`.
    explicit SpecialTile(engine::SceneObject& views);

    engine::Ref<engine::Button> button;

    /// Shows the special as it is now. An empty `level` hides the level's badge.
    void Show(const Special& special, std::string level) const;
    /// Whether the special could be used when it was shown.
    bool IsUncovered() const;
    /// Springs up to full size, after as many tiles as `turn`.
    void PopIn(int turn) const;

private:
    engine::Ref<engine::SceneObject> views, levelBgObject;
    engine::Ref<engine::Label> nameText, levelText, accessText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::ValueBar> blackFrameBar;  ///< The picture's dark cover, as high as the cooldown is long.
    engine::Ref<engine::SceneObject> lockShade;   ///< Dims the card of a special that isn't researched.
};

}  // namespace arkon
