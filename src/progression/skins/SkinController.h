#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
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

    /// What the balance says of a skin.
    struct Terms {
        float zennarPrice = 0;
        float price = 0;
        float scoreAdd = 0;
        float zennarsAdd = 0;
    };

    /// `place` is the card's rectangle, with the children "View", "Lock" and "Price".
    SkinController(SkinMenu& menu, SkinNames skin, engine::SceneObject& place, Pictures pictures, const Terms& terms);
    SkinController(const SkinController&) = delete;
    SkinController& operator=(const SkinController&) = delete;

    SkinBuyAble& Item() { return item; }
    float Price() const { return terms.price; }
    float ScoreAdd() const { return terms.scoreAdd; }
    float ZennarsAdd() const { return terms.zennarsAdd; }
    bool Bought() const { return bought; }
    const std::string& Name() const { return nameString; }
    const std::string& Description() const { return descString; }
    glm::vec2 ScreenPosition() const;
    void SetScreenPosition(glm::vec2 value) const;
    bool Enabled() const;
    void SetEnabled(bool enabled) const;

    /// Once, for three or five entries of `upgradeIconsTex`.
    void CreateIcons(std::span<const int> indexes);
    void IconsUpdate(bool light) const;
    void Highlight() const;
    void DeHighlight() const;

    /// Makes the skin the profile's.
    void Buy();
    void Remove() const;

private:
    void HidePrice() const;

    SkinNames skin;
    Pictures pictures;
    Terms terms;
    SkinBuyAble item;
    bool bought;
    std::string nameString, descString;

    engine::Ref<UIButtonPressAble> skinButtons;  ///< The parent of the other quads.
    engine::Ref<GUIPlaneController> skinViews, skinLocks;
    engine::Ref<Text3D> skinText;
    std::vector<engine::Ref<GUIPlaneController>> icons;
    std::vector<int> indexUpgrades;
};

}  // namespace arkon
