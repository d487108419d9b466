#pragma once

#include <vector>

#include "engine/canvas/ItemView.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace arkon::Molvex::Grids {

/// An item names its special and no more: cells are drawn from the upgrade itself, so nothing in them goes stale.
struct MyGridItemModel {
    int index = 0;  ///< Into UpgradeMenuRK::activeGrades.
};

/// A recycled cell, whose two buttons act for whichever special it shows.
class MyGridItemViewsHolder : public engine::ScrollCell {
public:
    int index = 0;

    void collectViews() override;
    void OnItemClicked() const;
    void OnInfoItemClicked() const;
};

/// The Specials tab of phones: a scrolling grid, built anew each time the upgrade screen opens.
class BasicGridAdapter : public engine::ItemView<MyGridItemModel, MyGridItemViewsHolder> {
public:
    void onStart() override;

    /// Back to the top, with fresh items and the first cells popping up one after another.
    void RefreshSpecialUpgrades();
    /// Draws the cells in sight again; `idx` names the special that was researched, or is -1.
    void UpdateSpecials(int idx);
    void StopAllAnimations();

    // The items. Each change draws the cells in sight again.
    /// Appends an item for each of the first `count` specials.
    void RetrieveDataAndUpdate(int count);
    void AddItemsAt(int index, const std::vector<MyGridItemModel>& models) { insertItems(index, models); }
    void RemoveItemsFrom(int index, int count) { removeItems(index, count); }
    void SetItems(std::vector<MyGridItemModel> models) { setItems(std::move(models)); }
    void OnDataRetrieved(const std::vector<MyGridItemModel>& models) { insertItems(itemCount(), models); }

    /// The button can be pressed while the money pays `upgradePrice`; the label turns white.
    static void CheckEnoughMoney(float upgradePrice, engine::Label& priceText, engine::Button& upgradeButton);

private:
    void fillCell(MyGridItemViewsHolder& cell) override;

    bool isInit = false;  ///< It has started, and has its items.

    bool isUseIndexModificator = true;  ///< Cells still wait their turn to pop up.
};

}  // namespace arkon::Molvex::Grids
