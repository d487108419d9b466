#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/ILocalized.h"
#include "gui/menus/MenuParentNew.h"
#include "progression/upgrades/Upgrade.h"

namespace arkon {

class InfoPanel;
class MoneyCounter;
class PriceButton;

namespace Molvex::Grids {
class BasicGridAdapter;
}

/// The screen where money is spent on the tower: one tab of upgrades and one of specials. Its tables and icons serve
/// the rest of the game too, whether or not it has ever been open.
class UpgradeMenuRK : public MenuParentNew, public ILocalized {
public:
    /// Which table is open: the specials, the tower's upgrades, or one of the two that have no tab.
    enum class Type : std::uint8_t { Active, Passive, Turret0, Turret1 };
    /// The order of `passiveGrades`.
    enum PassiveGrade { MaxLife, LifeRegen, MaxEnergy, EnergyRegen, Power, Sphere, Multi, Chain };
    /// The slots of `audioClips`.
    enum Clip { InfoOpened, Purchased };

    using Table = std::vector<engine::Ref<Upgrade>>;

    /// The children of "UpgradesGroup", by PassiveGrade.
    static constexpr std::array<std::string_view, 8> kTileNames{
        "UpgradeMaxLife", "UpgradeRegenLife", "UpgradeMaxEnergy", "UpgradeRegenEnergy",
        "UpgradePower",   "UpgradeSphere",    "UpgradeMulti",     "UpgradeChain"};
    /// The template of the phones' Specials tab.
    static constexpr std::string_view kGridPath = "NewMenuFinal/Prefabs/Specials/UpgradeGrid";

    static inline engine::Ref<UpgradeMenuRK> instance;

    Table activeGrades;  ///< In the order of SpecialsLogic::specials.
    Table passiveGrades;
    Table turret0;
    Table turret1;
    std::vector<engine::Sprite> sprites;                  ///< The icons of `activeGrades`.
    std::vector<engine::Sprite> upgradeItemsIconSprites;  ///< The icons of `passiveGrades`.

    engine::Ref<engine::SceneObject> upgradeMenuCanvas;
    engine::Ref<engine::Image> backgroundObject;
    engine::Ref<engine::SceneObject> upgradesGroup;
    engine::Ref<engine::SceneObject> specialsGroup;     ///< Phones: the grid is built under it.
    engine::Ref<engine::SceneObject> specialsGroupPad;  ///< Tablets: the cells "0" to "11".
    engine::Ref<engine::SceneObject> upgradesTabLight;
    engine::Ref<engine::SceneObject> specialsTabLight;
    engine::Ref<InfoPanel> upgradeItemInfo;
    engine::Ref<InfoPanel> upgradeSpecialInfo;
    engine::Ref<MoneyCounter> moneyLabel;

    /// Some special is unlocked and not bought, whatever it costs.
    static bool CheckSpecialUpgradesAvaillable();
    /// Some upgrade of the tower can be bought now.
    static bool CheckUpgradesAvaillable();

    void onCreate() override { instance = this; }

    using MenuParentNew::Create;
    /// 0 opens on the specials and 1 on the upgrades.
    void Create(int idx) override;
    void Create(Type tab);
    void DestroyElements() override;
    void DoLocalize() override;

    // The frame's controls
    void SpecialsTabPressed();
    void UpgradesTabPressed();
    void Back(int idx);
    void BackButtonTouchDown();
    void BackButtonTouchUp();
    void CloseUpgradeDetails();

    // The Upgrades tab
    /// Buys the next level of the open table's entry, or has the price popup say that it can't.
    void Research(int idx);
    /// The details panel's button: buys or refuses its upgrade, then shows it again.
    void UpgradeFromInfo();
    void ShowUpgradeDetails(int idx);
    void UpdateLabelsAndButtons();

    // The Specials tab
    /// Starts the special's next research, if it can be bought.
    void ResearchSpecial(int idx);
    /// Researches the panel's special; the panel's level line then names the level it has, or the maximum.
    void ResearchSpecialFromPanel();
    void ShowSpecialInfo(int idx);
    /// From a cell of the phone's grid, whose research button lends the panel's button its look.
    void ShowSpecialInfo(int idx, engine::SceneObject& cell);
    /// Shows special `idx` as it stands now in a cell of the pad or of the grid.
    void DrawSpecial(engine::SceneObject& cell, int idx) const;
    /// Springs a cell to its full size, after `turn` others.
    static void PopUp(engine::SceneObject& cell, int turn);

    // The selected entry of the open table
    /// While selecting is allowed.
    void Select(int idx);
    /// Only another entry than the selected one.
    void HighlightGradeByIndex(int idx);
    /// Opens a table, and selects its third entry while selecting is allowed.
    void SwitchType(Type newType);
    void ResearchCheck() const;
    void ActivateButtons();
    void DisableButtons() { allowSelect = false; }
    void UpdateInfo();
    /// What follows a purchase on either tab.
    void AniUpgrade();

    // Places for texts beside a picture
    static engine::Rect FindInfoPos(engine::Rect rect, bool left);
    static engine::Rect FindUpgradeNamePos(engine::Rect rect);
    /// Drops the "upgrade" from an id.
    static std::string CheckText(std::string_view inText);

private:
    int Selected() const { return selected; }

    /// The looks of a price button, and the slots of `buttonSprites`.
    enum Offer { FirstLevel, Refused, NextLevel, Maximum };

    void LoadSprites() override;
    void ShowTab(Type tab);
    const Table& CurrentTypeGrades() const;
    /// Both tabs and the open panel: one purchase changes what else can be afforded.
    void Redraw(int special = -1);

    /// By money and level alone; a lock doesn't show in it.
    static Offer OfferOf(const Upgrade& grade);
    /// The price as a decimal number, or `whole`: cut to an integer.
    void DrawButton(PriceButton& button, const Upgrade& grade, Offer offer, bool whole = false) const;
    /// The price, or the maximum's word.
    std::string PriceText(const Upgrade& grade, Offer offer, bool whole) const;
    /// "2/5", hidden until the first level is bought.
    void DrawLevel(engine::SceneObject& card, const Upgrade& grade, bool namesMaximum) const;
    /// "From level 5th on": the short word beside the number stays on its line.
    std::string AccessLevelText(int accessLevel) const;
    /// "Level 2"; what isn't bought yet is on offer at level 1.
    std::string LevelTitle(const Upgrade& grade) const;

    // UpgradeMenuUpgrades.cpp
    engine::SceneObject& Tile(int idx) const;
    void UpdateUpgradeDetails(bool opening = false);

    // UpgradeMenuSpecials.cpp
    engine::SceneObject& PadCell(int idx) const;
    static Offer SpecialOfferOf(const Upgrade& grade);
    /// Draws the cells of the pad or of the grid again.
    /// `idx`: the special that was researched, or -1.
    void CheckEnoughMoneySpecials(int idx = -1);
    /// A pad cell after a press on its research button, whether or not it bought anything.
    void DrawResearchedCell(engine::SceneObject& cell, const Upgrade& grade) const;
    void PopUpSpecials();
    void UpdateSpecialInfo();

    engine::Ref<Molvex::Grids::BasicGridAdapter> specialsGridObject;
    std::array<engine::Sprite, 4> buttonSprites;

    Type type = Type::Active;
    int selected = 0;
    bool allowSelect = false;
    int currentIndexForItem = 0;  ///< The entry that the open panel shows.

    std::string activeString;
    std::string passiveString;
    std::string maxString;
    std::string unlockAtLevel;
    std::string levelString;
    std::string accessLevelBeforeString;
    /// The endings of 1st, 2nd, 3rd and of every other ordinal, in that order.
    std::array<std::string, 4> accessLevelOrdinals;
    std::string accessLevelAfterString;
};

}  // namespace arkon
