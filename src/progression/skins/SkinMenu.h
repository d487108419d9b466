#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "core/localization/ILocalized.h"
#include "core/settings/setSettingsInterFace.h"
#include "engine/Resettable.h"
#include "gui/menus/MenuParentNew.h"
#include "progression/skins/SkinNames.h"
#include "progression/skins/SkinUpgrade.h"

namespace arkon {

class SkinController;

/// Knows which skin the tower wears and what that adds to it, and is the screen where skins are bought and put on.
class SkinMenu : public MenuParentNew, public ILocalized, public setSettingsInterFace {
public:
    using SkinNames = arkon::SkinNames;

    static constexpr int SkinsCount = 5;

    static inline engine::Ref<SkinMenu> instance;
    static inline engine::Resettable<SkinNames> currentSkin{SkinNames::defaultSkin};

    engine::Ref<engine::SceneObject> skinCanvas;
    engine::Ref<engine::SceneObject> backdropCanvas;    ///< The cards are drawn between the two.
    glm::vec2 upgradeBackTexSize, upgradeIconsTexSize;  ///< Pixels.
    // The font sizes of the prices.
    int zennarPriceEnglishWideScreen = 0;
    int zennarPriceRussianWideScreen = 0;
    int zennarPriceEnglish = 0;
    int zennarPriceRussian = 0;

    void onCreate() override { instance = this; }

    std::string SettingsName() const override { return "skinMenu"; }
    void setSettings(const std::string& name) override;

    // The registry, which works with the screen closed.

    /// Finds the upgrades of each skin's bonus, once.
    static void Init();
    /// From the profile. A number that is no skin's means the default skin.
    static void SetCurrentSkin();
    static void DoUpgradesForCurrentSkin();
    /// As the profile's flag says; the profile's defaults give the default skin.
    static bool IsBought(SkinNames skin);

    // The screen, in SkinMenuScreen.cpp

    using MenuParentNew::Create;
    void Create() override;
    void DestroyElements() override;
    void DoLocalize() override;
    int CurrentDeviceZennarFontSize() const;
    void ButtonsOnlyAble(bool able) const;

    // Buttons
    void Select(int idx);
    /// Puts the highlighted skin on, or offers it for sale.
    void ResearchSet(int idx);
    void Back(int idx);
    void BackButtonTouchDown() const;
    void BackButtonTouchUp() const;

private:
    /// Gives the profile the flags that it lacks.
    static void CheckBought();
    /// The entries of the bonus icons' pictures that stand for a skin's upgrades.
    static std::span<const int> BonusIcons(SkinNames skin);
    void Wear(SkinNames skin) const;

    void CreateCards();
    void HighlightGradeByIndex(int idx);
    void Offer(SkinController& card);
    void UpdateInfo() const;

    std::array<SkinUpgrade, SkinsCount> skinUpgrades;
    bool init = false;
    // From the balance, by skin. Only the Zennar price is asked for; the cards keep the rest.
    std::array<float, SkinsCount> zennarPrices{};
    std::array<float, SkinsCount> prices{};
    std::array<float, SkinsCount> scoreAdd{};
    std::array<float, SkinsCount> zennarsAdd{};

    engine::Transient<std::vector<std::shared_ptr<SkinController>>> skinsControllers;
    int selected = 0;
};

}  // namespace arkon
