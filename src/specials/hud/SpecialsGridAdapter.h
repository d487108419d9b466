#pragma once

#include <string>
#include <vector>

#include "core/localization/ILocalized.h"
#include "engine/canvas/ItemView.h"
#include "specials/hud/SpecialTile.h"

namespace arkon::Molvex::SpecialsGrid {

/// One special, as the pause panel found it.
struct MyGridItemModel {
    int index = 0;  ///< Into SpecialsLogic::specials.
    int level = 0;
    bool bought = false;
};

/// A cell of the grid, whose child "Views" is a tile.
class MyGridItemViewsHolder : public engine::ScrollCell {
public:
    MyGridItemModel item;
    SpecialTile tile;

    void collectViews() override;
    engine::SceneObject& GetViews() const { return object().child("Views"); }
};

/// The scrolling grid of specials in a phone's pause panel.
class SpecialsGridAdapter : public engine::ItemView<MyGridItemModel, MyGridItemViewsHolder>, public ILocalized {
public:
    void onStart() override;
    void DoLocalize() override;

    /// Starts from the top, with the specials as they are now.
    void RefreshSpecials();
    /// Shows the same items again.
    void UpdateSpecials();
    /// Appends the first `count` specials.
    void RetrieveDataAndUpdate(int count);
    void AddItemsAt(int index, const std::vector<MyGridItemModel>& items) { insertItems(index, items); }
    void RemoveItemsFrom(int index, int count) { removeItems(index, count); }
    void SetItems(std::vector<MyGridItemModel> items) { setItems(std::move(items)); }

    /// Where a hint should point, on the HUD's canvas.
    static glm::vec2 GetFirstSpecialPos();
    static void OnItemClicked(const MyGridItemViewsHolder& vh);

private:
    void fillCell(MyGridItemViewsHolder& cell) override;

    std::string levelShortStr;
    bool isInit = false;
    bool isUseIndexModificator = true;  ///< Cells enter one after another.
};

}  // namespace arkon::Molvex::SpecialsGrid
