/*
 * Fills the scrolling grid of specials and passes presses on to UpgradeMenuRK. The items carry
 * only an index; fillCell looks the upgrade up afresh and lets the upgrade screen draw it.
 * UpgradeMenuRK::instance and its activeGrades have to be ready before onStart, which makes the
 * first items.
 */
#include "menus/upgrade/BasicGridAdapter.h"

#include "battle/level/Level.h"
#include "engine/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "gui/menus/Elements.h"
#include "menus/upgrade/UpgradeMenuRK.h"

namespace arkon::Molvex::Grids {

namespace {

// Cells 0 to 5 pop up in turn; the first cell of index 6 or more ends the staggering.
constexpr int kStaggeredCells = 6;

}  // namespace

void MyGridItemViewsHolder::collectViews() {
    Find<engine::Button>(object(), "ButtonUpgrade").onClick = {*this, &MyGridItemViewsHolder::OnItemClicked};
    Find<engine::Button>(object(), "Button").onClick = {*this, &MyGridItemViewsHolder::OnInfoItemClicked};
}

void MyGridItemViewsHolder::OnItemClicked() const {
    UpgradeMenuRK::instance->ResearchSpecial(index);
}

void MyGridItemViewsHolder::OnInfoItemClicked() const {
    UpgradeMenuRK::instance->ShowSpecialInfo(index, object());
}

void BasicGridAdapter::onStart() {
    RetrieveDataAndUpdate(std::ssize(UpgradeMenuRK::instance->activeGrades));
    isInit = true;
}

void BasicGridAdapter::RefreshSpecialUpgrades() {
    // Before onStart there are no items to replace, and onStart adds its own.
    if (!isInit) return;
    scrollTo(0);
    engine::setTweensUnscaledByDefault(true);
    // Set before the items change, since filling the cells reads it and may clear it.
    isUseIndexModificator = true;
    const int count = std::ssize(UpgradeMenuRK::instance->activeGrades);
    // The new items go behind the old ones, which are then removed from the front: 9 become 18 and
    // then 9 again.
    RetrieveDataAndUpdate(count);
    RemoveItemsFrom(0, count);
}

void BasicGridAdapter::RetrieveDataAndUpdate(int count) {
    std::vector<MyGridItemModel> models(count);
    for (int i = 0; i < count; ++i) models[i] = {i};
    OnDataRetrieved(models);
}

void BasicGridAdapter::CheckEnoughMoney(float upgradePrice, engine::Label& priceText, engine::Button& upgradeButton) {
    upgradeButton.interactable = Level::instance->levelScore >= upgradePrice;
    priceText.setColor(engine::kWhite);
}

void BasicGridAdapter::UpdateSpecials(int idx) {
    // An index of -1 skips the log and still redraws; one past the end makes at() throw.
    if (idx >= 0) {
        const Upgrade& grade = *UpgradeMenuRK::instance->activeGrades.at(idx);
        engine::logInfo("UpdateSpecials called idx = {}", idx);
        engine::logInfo("Special name = {} , level ={}", grade.upgradeName, grade.level);
    }
    refreshCells();
}

void BasicGridAdapter::StopAllAnimations() {
    object().forEachInTree([](const engine::SceneObject& part) { engine::killTweens(part); });
}

void BasicGridAdapter::fillCell(MyGridItemViewsHolder& cell) {
    // Both buttons act on this index, so a recycled cell has to take over its new item's.
    cell.index = itemOf(cell).index;
    const Upgrade& grade = *UpgradeMenuRK::instance->activeGrades.at(cell.index);
    engine::logInfo("model.index = {} , model.level = {} , model.price = {}", cell.index, grade.level,
                    static_cast<int>(grade.price));
    if (grade.level > 0 && !grade.IsLocked()) {
        engine::logInfo("UpdateCellViewsHolder: {}/{}", grade.level, grade.maxLevel);
    }
    UpgradeMenuRK::instance->DrawSpecial(cell.object(), cell.index);

    // Once cleared, it stays so until the next refresh, and cells that scroll into view pass 0 as
    // their turn.
    if (cell.index >= kStaggeredCells) isUseIndexModificator = false;
    UpgradeMenuRK::PopUp(cell.object(), isUseIndexModificator ? cell.index : 0);
}

}  // namespace arkon::Molvex::Grids
