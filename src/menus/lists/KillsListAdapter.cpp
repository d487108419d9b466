/*
 * Turns the battle's kill counts into rows of text, icon and stripe, and adds them to the
 * scrolling list after a short delay. GetData takes a snapshot of the counts, a routine carries it
 * over the delay, and OnDataRetrieved appends it. As filling appends, a refresh has to stop a
 * waiting fill and empty the list first.
 */
#include "menus/lists/KillsListAdapter.h"

#include <fmt/format.h>

#include "battle/level/AllEnemies.h"
#include "battle/level/Level.h"
#include "core/localization/Localization.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "gui/menus/Elements.h"
#include "progression/results/MoneyText.h"
#include "progression/results/ScoreMenuRK.h"
#include "units/base/AiControll.h"

namespace arkon::Molvex::KillAdapter::Lists {
namespace {

constexpr float kFillDelay = 0.5f;

}  // namespace

void MyListItemViewsHolder::collectViews() {
    titleText = Find<engine::Label>(object(), "TitleText");
    backgroundImage = Find<engine::Image>(object(), "BackgroundImage");
    killIconImage = Find<engine::Image>(object(), "IconImage");
}

void KillsListAdapter::onStart() {
    RetrieveDataAndUpdate(GetData());
    // Set once the first fill is under way; until then RefreshKills leaves the work to this
    // method.
    isCreated = true;
}

void KillsListAdapter::RefreshKills() {
    if (!isCreated) return;
    // A fill that still waits would list every kind twice.
    stopRoutines();
    RemoveItemsFrom(0, itemCount());
    RetrieveDataAndUpdate(GetData());
}

// The rows are moved into the routine, which owns them while it waits. Kills counted during the
// delay are not shown.
void KillsListAdapter::RetrieveDataAndUpdate(std::vector<MyListItemModel> rows) {
    startRoutine(FetchMoreItemsFromDataSourceAndUpdate(std::move(rows)));
}

std::vector<MyListItemModel> KillsListAdapter::GetData() {
    const Level& battle = *Level::instance;
    const auto& icons = ScoreMenuRK::instance->stickIconSprites;
    std::vector<MyListItemModel> rows;
    for (const auto& [key, count] : battle.killsDictionary) {
        // Kinds with a count of zero are left out, and so are keys for which no unit is found.
        const auto unit = count != 0 ? AllEnemies::GetAiControll(key) : nullptr;
        if (!unit) continue;
        // With a coefficient of 2, a unit worth 10 points and a difficulty factor of 1.5, one kill
        // pays 30. A count of 4 then gives 120 as the total.
        const float per = battle.pointScoreKoef * unit->points * battle.DifficultyPointsKoef();
        // Read now, as the language may have changed since the templates were built.
        const std::string name = Localization::GetString("Units", unit->unitName);
        rows.push_back({.title = fmt::format("{} {} x {} = {}", name, GoldMoney(per), count, GoldMoney(per * count)),
                        .sprite = icons.at(icons.contains(key) ? key : "stickVandal"),
                        .showCellBg = rows.size() % 2 == 0});
    }
    return rows;
}

engine::Routine KillsListAdapter::FetchMoreItemsFromDataSourceAndUpdate(std::vector<MyListItemModel> rows) {
    co_await engine::seconds(kFillDelay);
    OnDataRetrieved(rows);
}

// Cells are filled from their item alone, so both cases of the stripe are set here: alpha 1 shows
// it, 0 hides it.
void KillsListAdapter::fillCell(MyListItemViewsHolder& cell) {
    const MyListItemModel& item = itemOf(cell);
    cell.titleText->text = item.title;
    cell.killIconImage->sprite = item.sprite;
    cell.backgroundImage->setAlpha(item.showCellBg ? 1 : 0);
}

}  // namespace arkon::Molvex::KillAdapter::Lists
