#pragma once

#include "engine/canvas/ItemView.h"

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
    void onStart() override { RefreshSpecialUpgrades(); }

    /// Back to the top, with the first cells popping up one after another.
    void RefreshSpecialUpgrades();
    /// Draws the cells in sight again; `idx` names the special that was researched, or is -1.
    void UpdateSpecials(int idx);
    void StopAllAnimations();

private:
    void fillCell(MyGridItemViewsHolder& cell) override;

    bool isUseIndexModificator = true;  ///< Cells still wait their turn to pop up.
};

}  // namespace arkon::Molvex::Grids
