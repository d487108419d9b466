/*
 * Feeds the pause panel's grid with one item per special and passes taps on to SpecialsMenu3d. An
 * item keeps the level and the bought flag from when the list was built, while the rest of a tile
 * is read from the live special whenever its cell is filled. RefreshSpecials rebuilds the list;
 * UpdateSpecials only refreshes the cells.
 */
#include "specials/hud/SpecialsGridAdapter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/tween/Tween.h"
#include "specials/Special.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialsMenu3d.h"

namespace arkon::Molvex::SpecialsGrid {

namespace {
constexpr int kStaggeredCells = 6;
}

void MyGridItemViewsHolder::collectViews() {
    tile = SpecialTile(GetViews());
    // The handler reads the cell's item at the time of the tap, so one subscription serves
    // whichever special the cell holds by then.
    tile.button->clicked.subscribe(*this, [this] { SpecialsGridAdapter::OnItemClicked(*this); });
}

void SpecialsGridAdapter::onStart() {
    DoLocalize();
    RetrieveDataAndUpdate(SpecialsLogic::kSpecials);
    isInit = true;
}

void SpecialsGridAdapter::DoLocalize() {
    if (BeginLocalize()) levelShortStr = Localization::GetCommonString("levelShort");
}

void SpecialsGridAdapter::RefreshSpecials() {
    // Before onStart there is nothing to refresh, and onStart loads the list itself.
    if (!isInit) return;
    DoLocalize();
    scrollTo(0);
    engine::setTweensUnscaledByDefault(true);
    isUseIndexModificator = true;
    // RetrieveDataAndUpdate appends from index 0, so without clearing first every special would be
    // listed twice.
    SetItems({});
    RetrieveDataAndUpdate(SpecialsLogic::kSpecials);
}

void SpecialsGridAdapter::UpdateSpecials() {
    isUseIndexModificator = true;
    refreshCells();
}

void SpecialsGridAdapter::RetrieveDataAndUpdate(int count) {
    for (int i = 0; i < std::min(count, SpecialsLogic::kSpecials); ++i) {
        const Special& special = SpecialsLogic::At(i);
        editItems().push_back({.index = i, .level = special.SavedLevel(), .bought = special.bought});
    }
}

// Level 0 gives an empty text, which hides the badge.
void SpecialsGridAdapter::fillCell(MyGridItemViewsHolder& cell) {
    const MyGridItemModel& item = cell.item = itemOf(cell);
    cell.tile.Show(SpecialsLogic::At(item.index), item.level > 0 ? fmt::format("{}{}", levelShortStr, item.level) : "");
    // Cells 0 to 5 enter in turn, the last after 0.25 seconds. The first cell from 6 on ends this
    // for itself and those after it, so that scrolling brings tiles in without a wait, until a
    // refresh or an update sets the flag again.
    if (item.index >= kStaggeredCells) isUseIndexModificator = false;
    cell.tile.PopIn(isUseIndexModificator ? item.index : 0);
}

glm::vec2 SpecialsGridAdapter::GetFirstSpecialPos() {
    // The place comes from a marker in the HUD's layout, not from the grid's cells.
    return LevelUIController::instance->levelUICanvas->child("HintArrowPos")
        .get<engine::CanvasRect>()
        ->anchoredPosition();
}

void SpecialsGridAdapter::OnItemClicked(const MyGridItemViewsHolder& vh) {
    // Both conditions reflect what the tile showed; SpecialSelect checks the special's present
    // state before using it.
    if (vh.item.bought && vh.tile.IsUncovered()) SpecialsMenu3d::instance->SpecialSelect(vh.item.index);
}

}  // namespace arkon::Molvex::SpecialsGrid
