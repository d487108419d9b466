#pragma once

#include <string>
#include <vector>

#include "engine/canvas/ItemView.h"
#include "engine/canvas/Sprite.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace arkon::Molvex::KillAdapter::Lists {

struct MyListItemModel {
    std::string title;
    engine::Sprite sprite;
    bool showCellBg = false;
};

class MyListItemViewsHolder : public engine::ScrollCell {
public:
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> killIconImage;

    void collectViews() override;
};

/// The victory screen's list: a row for each kind of enemy killed, with what it paid.
class KillsListAdapter : public engine::ItemView<MyListItemModel, MyListItemViewsHolder> {
public:
    /// The first victory's kills, as the list first shows.
    void onStart() override;
    /// Takes the battle's kills now, and shows them half a second later. Not before the list has started.
    void RefreshKills();

    // The items. Each change draws the rows in sight again.
    /// Shows the kills that were taken, half a second from now.
    void RetrieveDataAndUpdate(std::vector<MyListItemModel> rows);
    void OnDataRetrieved(const std::vector<MyListItemModel>& newItems) { insertItems(itemCount(), newItems); }
    void AddItemsAt(int index, const std::vector<MyListItemModel>& items) { insertItems(index, items); }
    void RemoveItemsFrom(int index, int count) { removeItems(index, count); }
    void SetItems(std::vector<MyListItemModel> items) { setItems(std::move(items)); }

private:
    static std::vector<MyListItemModel> GetData();
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(std::vector<MyListItemModel> rows);
    void fillCell(MyListItemViewsHolder& cell) override;

    bool isCreated = false;
};

}  // namespace arkon::Molvex::KillAdapter::Lists
