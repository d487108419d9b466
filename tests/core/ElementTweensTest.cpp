/*
 * Drives the UIAnimation tweens on a real GUIPlaneController and compares the quad's geometry,
 * rotation and alpha with the expected course. The start and end actions append words to one
 * string, which takeCalls hands over and empties, so an expectation sees just what ran since the
 * last one. Time advances through play.run, and the moments are chosen to fall inside the wait,
 * midway and past the end.
 */
#include "core/timing/ThreadAnimation.h"
#include "core/timing/ThreadAnimationMain.h"
#include "core/timing/UIAnimation.h"
#include "gui/GuiTest.h"
#include "gui/quads/GUIPlaneController.h"

namespace arkon {
namespace {

class ElementTweens : public GuiTest {
protected:
    /// Options whose actions are recorded.
    UIAnimation::Options noted(float waitTime) {
        // The binding keeps the bare pointer to the word, which works because the words are string
        // literals and outlive the tween.
        const auto action = [this](const char* name) {
            return engine::Binding<>(owner, [this, name](engine::Entity&) { calls += name; });
        };
        return {.waitTime = waitTime, .start = action("start "), .end = action("end ")};
    }

    GUIPlaneController& quad = GUIPlaneController::Create({100, 100, 50, 20}, nullptr);
};

TEST_F(ElementTweens, SetTheirFirstValueAtOnceHoldItForTheWaitAndEndExactly) {
    UIAnimation::SizeFromTo(quad, {10, 20}, {30, 60}, 1, noted(0.5f));
    UIAnimation::ScreenPositionFromTo(quad, {0, 0}, {200, 400}, 1, {.waitTime = 0.5f});
    UIAnimation::RotateFromTo(quad, 10, 90, 1, {.waitTime = 0.5f});
    // Still inside the wait of 0.5: no start action yet, but the first values already stand in
    // place of the rectangle the quad was created with.
    play.run(0.4);
    EXPECT_EQ(takeCalls(), "");
    EXPECT_EQ(quad.ScreenRect(), (engine::Rect{0, 0, 10, 20}));
    EXPECT_EQ(quad.Rotation3d(), glm::vec3(0, 0, 10));

    play.run(0.47);
    EXPECT_EQ(takeCalls(), "start ");
    EXPECT_NEAR(quad.ScreenPosition().x, 0.35f * 200, 5) << "a move is even";
    // About 35 percent of the time has passed, yet the size has covered 70 percent of its way:
    // width 24, where an even course would give 17.
    EXPECT_NEAR(quad.Width(), 10 + 0.7f * 20, 1) << "a size slows down";

    play.run(1);
    EXPECT_EQ(takeCalls(), "end ");
    EXPECT_EQ(quad.ScreenRect(), (engine::Rect{200, 400, 30, 60}));
    EXPECT_EQ(quad.Rotation3d(), glm::vec3(0, 0, 90));
}

TEST_F(ElementTweens, NeverEndOnceRemovedOrOnceTheirElementIsGone) {
    const auto fade = UIAnimation::AlphaTo(quad, 0, 1, noted(0));
    play.run(0.5);
    ThreadAnimationMain::RemoveIAnimation(fade);
    play.run(1);
    EXPECT_NEAR(quad.Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(takeCalls(), "start ");

    UIAnimation::WidthTo(quad, 0, 1, noted(0.5f));
    quad.Remove();
    play.run(2);
    // This "start " belongs to the width tween. Its action is bound to another object, so it still
    // runs after the wait although the quad is gone; the end does not.
    EXPECT_EQ(takeCalls(), "start ");
}

TEST_F(ElementTweens, TakeAnotherElementAndAChainThatReplacesTheirOwnEnd) {
    GUIPlaneController& other = GUIPlaneController::Create({300, 100, 50, 20}, nullptr);
    const auto fade = UIAnimation::AlphaTo(quad, 0, 0.5f, noted(0));
    EXPECT_EQ(fade->AnimatedObject(), engine::Ref<engine::Component>(quad));
    // The target changes before the first step, so the quad keeps its alpha of 1 and the other
    // element fades.
    fade->SetAnimatedObject(&other);
    fade->SetOnAnimationEnd([this] { calls += "mine "; });
    play.run(1);
    EXPECT_EQ(quad.Alpha(), 1);
    EXPECT_EQ(other.Alpha(), 0);
    // Without its own end the tween stays in the list, and the new chain runs at every step past the end.
    EXPECT_THAT(takeCalls(), testing::StartsWith("start mine mine "));
    // Left in the list, the tween would go on calling a lambda that captures this fixture.
    ThreadAnimationMain::RemoveIAnimation(fade);
}

}  // namespace
}  // namespace arkon
