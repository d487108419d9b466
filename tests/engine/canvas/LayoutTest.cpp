/*
 * Checks how canvas elements are placed, posed, cut into patches and painted, against numbers
 * worked out by hand. The widget helpers build elements under one canvas, and placements are read
 * back through CanvasRect::screenRect(), in pixels from the bottom left. The image test reads
 * patches() in the image's own units instead, and the last test paints the canvas and inspects the
 * batch.
 */
#include <gtest/gtest.h>

#include "content/ui/Widgets.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "support/Harness.h"

namespace engine {
namespace {

using namespace arkon::content;

// Takes the four differences as one vector, so a single tolerance covers place and size together.
void expectNear(const Rect& actual, const Rect& expected) {
    const glm::vec4 error = glm::vec4(actual.x, actual.y, actual.width, actual.height) -
                            glm::vec4(expected.x, expected.y, expected.width, expected.height);
    EXPECT_LT(glm::length(error), 0.01f) << actual.x << " " << actual.y << " " << actual.width << " " << actual.height;
}

Rect screenRectOf(const SceneObject& object) {
    return object.get<CanvasRect>()->screenRect();
}

/// A screen of half a pixel to the unit: the canvas is 2000 by 1242.
class CanvasLayout : public testing::Test {
protected:
    harness::Harness play{{.device = {.width = 1000, .height = 621}}};
    SceneObject& canvas = addCanvas(sceneRoot(), "Canvas", 0);
};

TEST_F(CanvasLayout, PlacementsLandOnTheScreen) {
    // Layouts are in units and expectations in pixels, so lengths halve. Stretched insets run
    // left, top, right, bottom: 10 and 30 leave 1000 - 5 - 15 = 980 across. Grid cells count from
    // the top left: a cell is (2000 - 2 * 100) / 3 = 600 units wide, and cell 4 starts at (600 +
    // 100) / 2 = 350.
    const std::pair<Layout, Rect> cases[] = {
        {centered({200, 100}, {20, 0}), {460, 285.5f, 100, 50}},
        {at(Anchor::TopRight, {-40, -20}, {200, 100}), {880, 561, 100, 50}},
        {stretched({10, 20, 30, 40}), {5, 20, 980, 591}},
        {alongTop(100, {.left = 20, .top = 10}), {10, 566, 990, 50}},
        {alongBottom(100, {.bottom = 10}), {0, 5, 1000, 50}},
        {alongLeft(100, {.left = 20}), {10, 0, 50, 621}},
        {alongRight(100, {.right = 20}), {940, 0, 50, 621}},
        {inGrid(0, 3, 2, {100, 42}), {0, 321, 300, 300}},
        {inGrid(4, 3, 2, {100, 42}), {350, 0, 300, 300}},
        {{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {60, 40}}, {0, 0, 30, 20}},
    };
    for (const auto& [layout, expected] : cases) expectNear(screenRectOf(addGroup(canvas, "Box", layout)), expected);
}

TEST_F(CanvasLayout, ChildrenFollowAResizedOrANewParent) {
    SceneObject& parent = addGroup(canvas, "Parent", at(Anchor::BottomLeft, {}, {400, 400}));
    SceneObject& inner = addGroup(parent, "Inner");
    SceneObject& corner = addGroup(inner, "Corner", at(Anchor::TopRight, {}, {20, 20}));
    // The parent widens about its middle, by 100 units on each side. Its right edge comes to 500
    // units, or 250 pixels, so the corner starts at 240.
    parent.get<CanvasRect>()->setOwnSize({600, 400});
    expectNear(screenRectOf(corner), {240, 190, 10, 10});

    corner.setParent(canvas, Keep::LocalPose);
    expectNear(screenRectOf(corner), {990, 611, 10, 10});
    corner.setParent(inner, Keep::WorldPose);
    expectNear(screenRectOf(corner), {990, 611, 10, 10});
}

TEST_F(CanvasLayout, ThePoseMovesTurnsAndMirrorsTheRectangle) {
    SceneObject& box = addPanel(canvas, "Box", at(Anchor::TopLeft, {}, {400, 40}));
    box.setPosition(addGroup(canvas, "Goal", at(Anchor::BottomLeft, {400, 400}, {})).position());
    box.setLocalRotation(fromEuler({0, 0, 90}));
    // The quarter turn swaps the sides: 400 units, halved by the scale, become 100 pixels of
    // height. The mirrored axis must still give a positive size.
    box.setLocalScale({-0.5f, 1, 1});
    expectNear(screenRectOf(box), {190, 150, 20, 100});
    EXPECT_TRUE(isOverCanvas({200, 240}));
    EXPECT_FALSE(isOverCanvas({240, 200}));
}

TEST_F(CanvasLayout, ImagesKeepTheirRimsOrTheirShape) {
    Image& image = addImage(canvas, "Image", centered({400, 100}));
    EXPECT_TRUE(image.patches().empty());

    image.sprite = {std::make_shared<Texture>(glm::ivec2(100, 50)), {10, 5, 30, 20}};
    ASSERT_EQ(image.patches().size(), 9U);
    expectNear(image.patches().front().area, {-200, -50, 10, 20});
    // Patches end at the top right, where the borders are 30 of 100 and 5 of 50 texels.
    expectNear(image.patches().back().source, {0.7f, 0.9f, 0.3f, 0.1f});

    // The 20 units left cannot hold rims of 10 and 30, so these shrink to 5 and 15 and the middle
    // column drops out.
    image.fill = 0.05f;  // Narrower than both rims.
    ASSERT_EQ(image.patches().size(), 6U);
    expectNear(image.patches().back().area, {-195, 45, 15, 5});

    image.fill = 1;
    image.fit = Image::Fit::Cover;
    expectNear(image.patches().at(0).source, {0, 0.25f, 1, 0.5f});

    image.fit = Image::Fit::Contain;
    // Counts from the fitted 200 by 100 picture, not from the box, so a quarter is 25 units high.
    image.fill = 0.25f;
    image.fillFrom = Anchor::Top;
    expectNear(image.patches().at(0).area, {-100, 25, 200, 25});
    expectNear(image.patches().at(0).source, {0, 0.75f, 1, 0.25f});
}

TEST_F(CanvasLayout, ABarStopsAtItsEndsAndHasItsSpritesBorder) {
    ValueBar& bar = addBar(canvas, "Bar", centered({400, 56}), BarColor::Life);
    EXPECT_GT(bar.fillImage->sprite.border.left, 0);
    for (const auto& [set, shown] : {std::pair{-5, 0}, {40, 40}, {250, 100}}) {
        bar.setValue(set);
        EXPECT_EQ(bar.value(), shown);
        EXPECT_FLOAT_EQ(bar.fillImage->fill * 100, shown);
    }
}

TEST_F(CanvasLayout, GroupsFadeAndClipOnlyTheirOwnTree) {
    SceneObject& group = addGroup(canvas, "Group", at(Anchor::BottomLeft, {}, {200, 100}));
    group.add<ElementGroup>().alpha = 0.5f;
    group.add<ClipArea>();
    tweenAlpha(addShade(group, "Inside", 1), 0.5f, 0.1f);
    addShade(group, "Disabled", 1).setEnabled(false);
    addShade(canvas, "Outside", 1);
    // Outlasts the tween, so the shade's own 0.5 times the group's 0.5 paints as 0.25.
    play.run(0.2);

    Painter painter;
    canvas.get<Canvas>()->paint(painter);
    ASSERT_EQ(painter.batch().vertices().size(), 8U);
    EXPECT_FLOAT_EQ(painter.batch().vertices().front().color.a, 0.25f);
    EXPECT_FLOAT_EQ(painter.batch().vertices().back().color.a, 1);
    expectNear(painter.strokes().at(0).clip.value(), {0, 0, 100, 50});
    EXPECT_FALSE(painter.strokes().at(1).clip);
}

}  // namespace
}  // namespace engine
