#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "progression/skins/SkinBuyAble.h"
#include "progression/skins/SkinNames.h"

namespace engine {
class Texture;
}

namespace arkon {

class GUIPlaneController;
class SkinMenu;
class Text3D;
class UIButtonPressAble;

/// One skin's card on the skin screen. It is made of quads, which lie where the screen's canvas has places for them.
class SkinController {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;

    struct Pictures {
        std::array<TexturePtr, 2> backsTex;        ///< The card: normal, highlighted.
        std::array<TexturePtr, 2> upgradeBackTex;  ///< Behind three bonus icons, and behind five.
        std::vector<TexturePtr> upgradeIconsTex;   ///< In pairs: lit, normal.
        TexturePtr view, lock;
        glm::vec2 upgradeBackTexSize, upgradeIconsTexSize;  ///< Pixels.
    };

    /// `place` is the card's rectangle, with the children "View", "Lock" and "Price".
    SkinController(SkinMenu& menu, SkinNames skin, engine::SceneObject& place, Pictures pictures, float zennarPrice);
    SkinController(const SkinController&) = delete;
    SkinController& operator=(const SkinController&) = delete;

    SkinBuyAble& Item() { return item; }
    void SetEnabled(bool enabled) const;

    /// Once, for three or five entries of `upgradeIconsTex`.
    void CreateIcons(std::span<const int> indexes);
    void IconsUpdate(bool light) const;
    void Highlight() const;
    void DeHighlight() const;

    /// Makes the skin the profile's.
    void Buy() const;
    void Remove() const;

private:
    void HidePrice() const;

    SkinNames skin;
    Pictures pictures;
    SkinBuyAble item;

    engine::Ref<UIButtonPressAble> skinButtons;  ///< The parent of the other quads.
    engine::Ref<GUIPlaneController> skinViews, skinLocks;
    engine::Ref<Text3D> skinText;
    std::vector<engine::Ref<GUIPlaneController>> icons;
    std::vector<int> indexUpgrades;
};

}  // namespace arkon
