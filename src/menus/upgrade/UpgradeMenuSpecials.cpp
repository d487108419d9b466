// The Specials tab: a grid on phones and a pad on tablets, with the same cells and the same panel.

#include <fmt/format.h>

#include "core/device/TextureSelector.h"
#include "engine/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "gui/menus/Elements.h"
#include "menus/upgrade/BasicGridAdapter.h"
#include "menus/upgrade/InfoPanel.h"
#include "menus/upgrade/PriceButton.h"
#include "menus/upgrade/UpgradeMenuRK.h"

namespace arkon {

using engine::SceneObject;

namespace {

constexpr float kPopScale = 0.85f;
constexpr float kPopSeconds = 0.25f;
constexpr float kSecondsPerTurn = 0.05f;

}  // namespace

SceneObject& UpgradeMenuRK::PadCell(int idx) const {
    return specialsGroupPad->child(std::to_string(idx));
}

UpgradeMenuRK::Offer UpgradeMenuRK::SpecialOfferOf(const Upgrade& grade) {
    return grade.IsLocked() ? Refused : OfferOf(grade);
}

void UpgradeMenuRK::DrawSpecial(SceneObject& cell, int idx) const {
    Upgrade& grade = *activeGrades.at(idx);
    Find<engine::Image>(cell, "BackgroundImage").sprite = sprites.at(idx);
    SetText(cell, "NameLabel", grade.iconText);
    SetText(cell, "FromLevel", AccessLevelText(grade.accessLevel));
    for (const char* part : {"BlackFrame", "LockIcon", "FromLevel"}) cell.child(part).setActive(grade.IsLocked());
    const bool phone = TextureSelector::IsPhone();
    DrawLevel(cell, grade, !phone);

    // The phone's grid shows whole prices and leaves its buttons as they were built: a tap on one that can't be
    // bought buys nothing. The tablet's pad shows exact prices, and only a bought special's button follows the money.
    PriceButton& button = *cell.getInTree<PriceButton>();
    const Offer offer = grade.IsMaxed() ? Maximum : FirstLevel;
    if (phone) {
        button.ShowText(PriceText(grade, offer, true));
    } else if (grade.IsLocked() || grade.level <= 0) {
        button.ShowBuiltLook(PriceText(grade, offer, false));
    } else {
        DrawButton(button, grade, OfferOf(grade));
    }
}

void UpgradeMenuRK::CheckEnoughMoneySpecials(int idx) {
    if (specialsGridObject) {
        specialsGridObject->UpdateSpecials(idx);
        return;
    }
    std::vector<engine::Label*> names;
    for (int i = 0; i < std::ssize(activeGrades); ++i) {
        DrawSpecial(PadCell(i), i);
        names.push_back(&Find<engine::Label>(PadCell(i), "NameLabel"));
    }
    engine::shareOneSize(names);
}

void UpgradeMenuRK::PopUpSpecials() {
    engine::setTweensUnscaledByDefault(true);
    if (specialsGridObject) {
        specialsGridObject->RefreshSpecialUpgrades();
        return;
    }
    for (int i = 0; i < std::ssize(activeGrades); ++i) PopUp(PadCell(i), i);
}

void UpgradeMenuRK::PopUp(SceneObject& cell, int turn) {
    engine::killTweens(cell);
    cell.setLocalScale(kPopScale);
    engine::tweenScale(cell, 1, kPopSeconds)
        .ease(engine::Ease::OutBack)
        .delay(kSecondsPerTurn * static_cast<float>(turn))
        .unscaled();
}

void UpgradeMenuRK::ResearchSpecial(int idx) {
    selected = idx;
    Upgrade& grade = *activeGrades.at(idx);
    if (grade.IsBuyAble(Moneta::Score) == BuyResult::AllowToBuy) {
        grade.BuyThis(Moneta::Score);
        AniUpgrade();
    } else if (TextureSelector::IsPhone()) {
        // A refusal makes no sound and spends nothing, but the phone's cells are drawn again. The panel's button
        // stays as it is, since nothing has changed what it offers.
        UpdateInfo();
        CheckEnoughMoneySpecials(idx);
    }
    if (!TextureSelector::IsPhone()) DrawResearchedCell(PadCell(idx), grade);
}

void UpgradeMenuRK::DrawResearchedCell(SceneObject& cell, const Upgrade& grade) const {
    // The dark frame stays on a special that is not bought yet, also while its first level is researched.
    cell.child("Level").setActive(true);
    cell.child("LevelBg").setActive(true);
    cell.child("BlackFrame").setActive(grade.level <= 0);
    const Offer offer = grade.IsMaxed() ? Maximum : grade.level > 0 ? NextLevel : FirstLevel;
    SetText(cell, "Level", offer == Maximum ? maxString : fmt::format("{}/{}", grade.level, grade.maxLevel));
    cell.getInTree<PriceButton>()->ShowLook(buttonSprites.at(offer), PriceText(grade, offer, false));
}

void UpgradeMenuRK::ResearchSpecialFromPanel() {
    ResearchSpecial(currentIndexForItem);
    const Upgrade& grade = *activeGrades.at(currentIndexForItem);
    upgradeSpecialInfo->ShowLevel(grade.IsMaxed() ? maxString : fmt::format("{} {}", levelString, grade.level));
    // Whether or not it bought anything, the button shows what is on offer now, with the exact price; a first level
    // that can be afforded keeps its look.
    PriceButton& button = *upgradeSpecialInfo->priceButton;
    const Offer offer = SpecialOfferOf(grade);
    if (offer == FirstLevel) {
        button.ShowText(PriceText(grade, offer, false));
    } else {
        DrawButton(button, grade, offer);
    }
}

void UpgradeMenuRK::ShowSpecialInfo(int idx) {
    if (type != Type::Active) return;
    if (!TextureSelector::IsPhone()) {
        engine::logInfo("ShowSpecialInfo2 called , upgradeSpecialInfo = {}", upgradeSpecialInfo->object().name());
    }
    selected = currentIndexForItem = idx;
    upgradeSpecialInfo->Open(*activeGrades.at(idx), sprites.at(idx));
    UpdateSpecialInfo();
    if (TextureSelector::IsPhone()) PlayClip(InfoOpened);
}

void UpgradeMenuRK::ShowSpecialInfo(int idx, SceneObject& cell) {
    ShowSpecialInfo(idx);
    if (!upgradeSpecialInfo->IsOpen() || currentIndexForItem != idx) return;
    const Offer offer = SpecialOfferOf(*activeGrades.at(idx));
    if (offer != FirstLevel && offer != NextLevel) return;
    // A button that can be pressed looks as the cell's does, which the grid leaves as it was built.
    PriceButton& panelButton = *upgradeSpecialInfo->priceButton;
    panelButton.ShowLook(cell.getInTree<PriceButton>()->button->object().get<engine::Image>()->sprite,
                         panelButton.caption->text);
}

void UpgradeMenuRK::UpdateSpecialInfo() {
    Upgrade& grade = *activeGrades.at(currentIndexForItem);
    if (grade.IsLocked()) {
        upgradeSpecialInfo->ShowLevel(fmt::format("{} {}", unlockAtLevel, grade.accessLevel));
    } else {
        upgradeSpecialInfo->ShowLevel(grade.IsMaxed() && TextureSelector::IsPhone() ? maxString : LevelTitle(grade));
    }
    // And the other way round in the panel.
    DrawButton(*upgradeSpecialInfo->priceButton, grade, SpecialOfferOf(grade), !TextureSelector::IsPhone());
}

}  // namespace arkon
