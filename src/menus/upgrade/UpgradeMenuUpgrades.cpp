// The Upgrades tab: eight tiles and their details panel.

#include "battle/level/Level.h"
#include "engine/Log.h"
#include "gui/menus/Elements.h"
#include "gui/menus/YesNoWindow.h"
#include "menus/upgrade/InfoPanel.h"
#include "menus/upgrade/MoneyCounter.h"
#include "menus/upgrade/PriceButton.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "progression/purchase/PopoutZennarScoreRK.h"

namespace arkon {

// `idx` follows PassiveGrade. `at` throws for an index outside 0 to 7, so a ninth upgrade needs a
// name in kTileNames first.
engine::SceneObject& UpgradeMenuRK::Tile(int idx) const {
    return upgradesGroup->child(kTileNames.at(idx));
}

// Entry i of `passiveGrades`, its icon and its tile name are matched by index alone, so the three
// orders have to stay the same.
void UpgradeMenuRK::UpdateLabelsAndButtons() {
    moneyLabel->Show(Level::instance->levelScore);
    std::vector<engine::Label*> names;
    for (int i = 0; i < std::ssize(passiveGrades); ++i) {
        Upgrade& grade = *passiveGrades[i];
        engine::SceneObject& tile = Tile(i);
        Find<engine::Image>(tile, "Icon").sprite = upgradeItemsIconSprites[i];
        SetText(tile, "NameLabel", grade.iconText);
        names.push_back(&Find<engine::Label>(tile, "NameLabel"));
        DrawLevel(tile, grade, true);
        DrawButton(*tile.getInTree<PriceButton>(), grade, OfferOf(grade));
    }
    engine::shareOneSize(names);
}

// `idx` counts in the open table. A refusal goes to the price popup, unless the yes-no window is
// already open: then the press only moves `selected`.
void UpgradeMenuRK::Research(int idx) {
    selected = idx;
    Upgrade& grade = *CurrentTypeGrades().at(idx);
    if (grade.IsBuyAble(Moneta::Score) == BuyResult::AllowToBuy) {
        engine::logInfo("Research1");
        grade.BuyThis(Moneta::Score);
        engine::logInfo("Research2");
        AniUpgrade();
    } else if (!YesNoWindow::instance->IsOpen()) {
        // Selecting is switched off before the popup opens. The popup takes ActivateButtons and
        // AniUpgrade along as its callbacks.
        allowSelect = false;
        PopoutZennarScoreRK::instance->Create({*this, &UpgradeMenuRK::ActivateButtons}, grade, true,
                                              {*this, &UpgradeMenuRK::AniUpgrade});
    }
}

// The redraw follows a refusal too: a panel opened at level 0 names level 1 at first, and its
// level line is empty after a refused press.
void UpgradeMenuRK::UpgradeFromInfo() {
    Research(currentIndexForItem);
    UpdateUpgradeDetails();
}

void UpgradeMenuRK::ShowUpgradeDetails(int idx) {
    if (type == Type::Active) return;
    // Set before the redraw, which finds its upgrade through `currentIndexForItem`;
    // UpgradeFromInfo later buys by the same index.
    selected = currentIndexForItem = idx;
    upgradeItemInfo->Open(*passiveGrades.at(idx), upgradeItemsIconSprites.at(idx));
    UpdateUpgradeDetails(true);
}

void UpgradeMenuRK::UpdateUpgradeDetails(bool opening) {
    Upgrade& grade = *passiveGrades.at(currentIndexForItem);
    // Once open, the panel names no level until one is bought.
    upgradeItemInfo->ShowLevel(opening || grade.level > 0 ? LevelTitle(grade) : "");
    DrawButton(*upgradeItemInfo->priceButton, grade, OfferOf(grade));
}

}  // namespace arkon
