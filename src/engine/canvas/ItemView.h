#pragma once

#include <algorithm>
#include <vector>

#include "engine/canvas/ScrollView.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A scroll view of `Item`s, shown in cells that carry a `Cell`. Every change of the items refreshes the cells.
template <class Item, std::derived_from<ScrollCell> Cell = ScrollCell>
class ItemView : public ScrollView {
public:
    const std::vector<Item>& items() const { return items_; }
    const Item& itemOf(const Cell& cell) const { return items_[cell.itemIndex()]; }
    int itemCount() const final { return static_cast<int>(items_.size()); }

    /// For changing items in place.
    std::vector<Item>& editItems() {
        refreshCells();
        return items_;
    }
    void setItems(std::vector<Item> items) { editItems() = std::move(items); }
    /// Indices beyond either end count as that end.
    void insertItems(int index, const std::vector<Item>& added) {
        editItems().insert(placeOf(index), added.begin(), added.end());
    }
    void removeItems(int index, int count) { editItems().erase(placeOf(index), placeOf(index + std::max(count, 0))); }

protected:
    /// Shows `itemOf(cell)` in a new or recycled cell. Cells are filled in the order of their items.
    virtual void fillCell(Cell& cell) = 0;

private:
    auto placeOf(int index) { return items_.begin() + std::clamp(index, 0, itemCount()); }

    ScrollCell& addCellComponent(SceneObject& cellObject) final { return cellObject.add<Cell>(); }
    void fillAnyCell(ScrollCell& cell) final { fillCell(static_cast<Cell&>(cell)); }

    std::vector<Item> items_;
};

}  // namespace engine
