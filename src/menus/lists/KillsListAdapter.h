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
    /// Takes the battle's kills now, and shows them half a second later.
    void RefreshKills();

private:
    static std::vector<MyListItemModel> GetData();
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(std::vector<MyListItemModel> rows);
    void fillCell(MyListItemViewsHolder& cell) override;
};

}  // namespace arkon::Molvex::KillAdapter::Lists
