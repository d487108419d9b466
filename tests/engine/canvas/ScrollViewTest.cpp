/*
 * Drives a recycling scroll view with fingers and the mouse wheel and checks which cells it fills,
 * where it comes to rest and which items get tapped. The view fills NumberCells with items and
 * logs each fill, while each cell logs its own creation and taps back into the view. Changes to
 * items, grid or scroll target show only after a step.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "content/ui/Widgets.h"
#include "engine/canvas/ItemView.h"
#include "engine/scene/Time.h"
#include "support/CanvasProbe.h"

namespace engine {
namespace {

using namespace arkon::content;
using harness::centerOf;
using harness::textOf;
using testing::ElementsAre;

struct NumberCell : ScrollCell {
    void collectViews() override;
};

struct Numbers : ItemView<int, NumberCell> {
    void fillCell(NumberCell& cell) override {
        cell.object().getInTree<Label>()->text = std::to_string(itemOf(cell));
        filled.push_back(cell.itemIndex());
    }

    std::vector<int> filled;
    std::vector<int> tapped;
    int cellsMade = 0;
};

void NumberCell::collectViews() {
    const Ref<Numbers> view = object().getInParents<Numbers>();
    ++view->cellsMade;
    // Asks for the item at the moment of the tap, because a recycled cell shows other items later;
    // a number stored here would go stale.
    object().getInTree<Button>()->clicked.subscribe(*this,
                                                    [this, view] { view->tapped.push_back(view->itemOf(*this)); });
}

/// One pixel to the unit; the view shows two and a half lines of two cells.
class Scrolling : public testing::Test {
protected:
    Scrolling() {
        // Scrolling has to work while game time stands still, so the tests run with it stopped.
        setTimeScale(0);
        // Goes into the template before the first cells are made, since collectViews() looks for
        // the button in each cell.
        addButton(*view.cellTemplate, "Pick", stretched(), ButtonColor::Blue);
        std::vector<int> numbers(100);
        std::iota(numbers.begin(), numbers.end(), 1000);
        view.setItems(numbers);
        play.step();
    }

    float offset() const { return view.motion().offset(); }

    harness::Harness play{{.device = {.width = 2000, .height = 1242}}};
    Numbers& view = addScrollView<Numbers>(addCanvas(sceneRoot(), "Canvas", 0), "Grid", centered({500, 500}),
                                           {.cellsPerLine = 0, .cellSize = {200, 200}});
};

TEST_F(Scrolling, RecyclesAFewCellsWhoseButtonsStillTap) {
    EXPECT_THAT(view.filled, ElementsAre(0, 1, 2, 3, 4, 5));
    // The two columns are centred in the view, whose top is at 621 + 250 = 871; the second line's
    // middle is 300 below.
    EXPECT_EQ(centerOf("Cell3"), glm::vec2(1100, 571));
    for (int item = 0; item < 100; item += 7) {
        view.scrollTo(item);
        play.step();
    }
    // 50 lines of 200 less the height of the view, the furthest it can scroll.
    EXPECT_EQ(offset(), 50 * 200 - 500);
    EXPECT_EQ(view.cellsMade, 6);
    EXPECT_FALSE(view.cellOf(0));
    harness::tap(play, "Cell99/Pick");
    EXPECT_THAT(view.tapped, ElementsAre(1099));
}

TEST_F(Scrolling, ADragScrollsGlidesAndNeverTaps) {
    harness::drag(play, "Cell2/Pick", {0, 150}, 0.1);
    const float letGo = offset();
    EXPECT_GT(letGo, 140);
    play.step(5);
    EXPECT_GT(offset(), letGo + 50);

    play.fingerDown(centerOf("Grid"));  // Catches the glide.
    const float caught = offset();
    play.step();
    play.fingerUp();
    play.run(0.5);
    EXPECT_EQ(offset(), caught);
    EXPECT_TRUE(view.tapped.empty());
}

TEST_F(Scrolling, ResistsAndSpringsBackPastItsStart) {
    harness::drag(play, "Grid", {0, -400});
    // Past the start the content follows the finger only in part, so 400 pixels of drag give less
    // than 250.
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    play.run(1.5);
    EXPECT_EQ(offset(), 0);
}

TEST_F(Scrolling, WhatIsScrolledOutOfSightCannotBeTouched) {
    // Cell4 is centred on the view's lower edge, so this point lies inside the cell but outside
    // the view.
    const glm::vec2 belowTheView = centerOf("Cell4") - glm::vec2(0, 50);
    EXPECT_FALSE(isOverCanvas(belowTheView));

    input().feedMouse(centerOf("Grid"));
    input().feedWheel({0, -1});
    play.step();
    harness::tap(play, "Cell4");
    EXPECT_THAT(view.tapped, ElementsAre(1004));
}

TEST_F(Scrolling, ChangesOfOneFrameRefillEachCellOnce) {
    view.scrollTo(99);
    play.step();
    view.filled.clear();
    view.insertItems(100, {7, 8, 9});
    view.removeItems(0, 100);
    play.step();
    EXPECT_THAT(view.filled, ElementsAre(0, 1, 2));
    EXPECT_EQ(textOf("Cell2"), "9");
    EXPECT_FALSE(harness::isShowing("ScrollBar"));

    // Asks for more than the two items that remain after the first; the excess is ignored.
    view.removeItems(1, 50);
    play.step();
    EXPECT_THAT(view.items(), ElementsAre(7));
    EXPECT_FALSE(harness::isShowing("Cell1"));
}

TEST_F(Scrolling, AHorizontalListSharesOutItsHeight) {
    view.grid = {
        .direction = GridLayout::Direction::Horizontal, .cellSize = {200, 0}, .spacing = {10, 0}, .padding = 20};
    play.step();
    // Across the scroll direction a size of 0 takes the free room: 500 - 2 * 20 = 460. The second
    // cell starts at 750 + 20 + 200 + 10 = 980.
    EXPECT_EQ(view.cellOf(1)->object().get<CanvasRect>()->screenRect(), (Rect{980, 391, 200, 460}));
    harness::drag(play, "Grid", {-200, 0});
    EXPECT_GT(offset(), 150);
}

}  // namespace
}  // namespace engine
