/*
 * Feeds simulated fingers and mouse buttons to the quad buttons, the swipe detector and the drag
 * detector, and compares what they report with an expected string. Callbacks made by note(name)
 * add the name and the index they receive to one shared log. takeCalls returns that log and
 * empties it, so an expectation covers just what happened since the previous one, and the order
 * within the string is part of the check.
 */
#include "engine/render/Material.h"
#include "gui/GuiTest.h"
#include "gui/quads/DragAndDropDetector.h"
#include "gui/quads/MyOpen.h"
#include "gui/quads/SwipeDetector.h"
#include "gui/quads/UIButtonPressAble.h"
#include "gui/quads/UIButtonPressableAtlas.h"
#include "gui/quads/UICamera.h"

namespace arkon {
namespace {

using harness::fromTop;
using harness::picture;

class Detectors : public GuiTest {
protected:
    /// Covers 100 to 300 each way.
    static constexpr engine::Rect kPlace{200, 200, 200, 200};

    // Press and release log the same two names for any button made here, so a test tells buttons
    // apart by their index or by the tap's own name.
    UIButtonPressAble& makeButton(const std::string& name) {
        return UIButtonPressAble::Create(kPlace, up, note(name), down, note("press"), note("release"));
    }
    // The position is fed before the key, so the press or release happens where the pointer now
    // is; the step then delivers both in one frame.
    void mouse(engine::Key button, bool isDown, glm::vec2 position) {
        engine::input().feedMouse(position);
        engine::input().feedKey(button, isDown);
        play.step();
    }

    const glm::vec2 inside = fromTop(200, 200);
    // x 500 lies well past the right edge of kPlace, which is 200 + 200 / 2 = 300.
    const glm::vec2 outside = fromTop(500, 200);
    const TexturePtr up = picture("Buttons/greenButton");
    const TexturePtr down = picture("Buttons/greenButtonPressed");
};

TEST_F(Detectors, AButtonFollowsTheFirstFingerOnAndOff) {
    UIButtonPressAble& button = makeButton("tap");
    button.SetIndex(7);
    // Down and up with nothing between them give the tap alone: neither press7 nor release7 is
    // logged, and of the two sounds just the up one plays.
    play.fingerDown(inside);
    play.fingerUp();
    EXPECT_EQ(takeCalls(), "tap7 ");
    EXPECT_EQ(soundsNamed("ButtonUp"), 1);
    EXPECT_EQ(soundsNamed("ButtonDown"), 0);

    play.fingerDown(inside);
    // A second finger that comes and goes elsewhere must not release the button that the first one
    // holds.
    play.fingerDown(outside, 1);
    play.fingerUp(1);
    EXPECT_EQ(button.Tex2d(), down);
    // Sliding off releases the button and sliding back presses it again, so this single touch logs
    // two press and release pairs before its tap.
    play.fingerMove(outside);
    EXPECT_EQ(button.Tex2d(), up);
    play.fingerMove(inside);
    play.fingerUp();
    EXPECT_EQ(takeCalls(), "press7 release7 press7 release7 tap7 ");

    // With the mouse the tap is logged before the release, the reverse of the finger's order
    // above.
    mouse(engine::Key::LeftMouse, true, inside);
    mouse(engine::Key::LeftMouse, false, inside);
    EXPECT_EQ(takeCalls(), "press7 tap7 release7 ");
}

TEST_F(Detectors, TheNearestEnabledButtonTakesATapThatKeepsItsRules) {
    UIButtonMy& first = UIButtonMy::Create(kPlace, nullptr, note("first"));
    UIButtonMy& second = UIButtonMy::Create(kPlace, nullptr, note("second"));
    const auto tapped = [&](glm::vec2 from, glm::vec2 to) {
        play.drag(from, to, 0.1);
        return takeCalls();
    };
    // By default a touch may begin outside and still tap where it ends. The second drag ends at x
    // 100, exactly on the left edge (200 - 200 / 2), and must not tap.
    EXPECT_EQ(tapped(outside, inside), "first0 ");
    EXPECT_EQ(tapped(inside, fromTop(100, 200)), "");

    // The lower Z puts second in front of first. Hiding it does not stop it from taking taps, and
    // when it refuses one that began outside, the tap does not fall through to first.
    second.SetZ(99);
    second.SetVisible(false);
    second.SetNeedTouchIn(true);
    EXPECT_EQ(tapped(inside, inside), "second0 ");
    EXPECT_EQ(tapped(outside, inside), "");

    // Enabling is a state and not a count: after a surplus SetEnabled(true), one SetEnabled(false)
    // is enough to let taps through to first.
    second.SetEnabled(true);
    second.SetEnabled(false);
    EXPECT_EQ(tapped(inside, inside), "first0 ");
    // The touch area moves with the quad, to 400 to 600 across, so inside now misses it and
    // outside hits it.
    first.SetScreenPosition({500, 200});
    EXPECT_EQ(tapped(inside, inside), "");
    EXPECT_EQ(tapped(outside, outside), "first0 ");
    first.object().destroy();
    EXPECT_EQ(tapped(outside, outside), "");
}

TEST_F(Detectors, AReleaseMayRemoveButtonsWhileTheyAreBeingReleased) {
    UIButtonPressAble& first = makeButton("first");
    UIButtonPressAble& second = makeButton("second");
    // Both buttons vanish in the middle of handling the release. The tap that normally follows a
    // finger's release is missing from the log because its button is gone by then.
    first.OnRelease().subscribe(owner, [&](int) {
        first.Remove();
        second.Remove();
    });
    play.tap(inside);
    EXPECT_EQ(takeCalls(), "press0 release0 ");
    EXPECT_TRUE(UICamera::Elements().empty());
}

TEST_F(Detectors, ChildrenShowTheirParentsPressAndAnAtlasButtonsAlsoReportIt) {
    UIButtonPressAble& child = makeButton("child");
    child.SetIndex(2);
    UIButtonPressAble& parent = makeButton("parent");
    // The child takes over the pressed picture but reports nothing itself: its index 2 does not
    // appear in the log.
    parent.AddChild(child);
    play.fingerDown(inside);
    play.step();
    EXPECT_EQ(child.Tex2d(), down);
    play.fingerUp();
    EXPECT_EQ(takeCalls(), "press0 release0 parent0 ");
    // Removing the parent leaves the child alive, and the atlas button below adopts it.
    parent.Remove();

    // Each frame is one half of an atlas of 2 by 1, so the pressed and the released look differ in
    // their UVs alone while the texture stays the same.
    const PackedFrame left{.frame = {0, 0, 1, 1}, .atlasSize = {2, 1}};
    const PackedFrame right{.frame = {1, 0, 1, 1}, .atlasSize = {2, 1}};
    const MaterialPtr atlas = engine::Material::make(engine::Shader::Unlit);
    atlas->texture = up;
    auto& packed = UIButtonPressableAtlas::Create(kPlace, left, atlas, note("packed"), right, {}, {}, true);
    packed.AddChild(child);
    play.fingerDown(inside);
    play.step();
    EXPECT_EQ(packed.UV(), MyOpen::GetUVsInverseHorizontal(right));
    play.fingerUp();
    EXPECT_EQ(packed.UV(), MyOpen::GetUVsInverseHorizontal(left));
    EXPECT_EQ(packed.Tex2d(), up);
    // Under an atlas button the child does report press and release, with its index 2, but the tap
    // still belongs to the parent.
    EXPECT_EQ(takeCalls(), "press2 release2 packed0 ");
}

TEST_F(Detectors, ASwipeStartsInItsFrameAndIsScaledToIt) {
    SwipeDetector swipe({0, 0, 320, 360});
    glm::vec2 travelled;
    glm::vec2 released;
    swipe.OnSwipe.subscribe(owner, [&](glm::vec2 step) { travelled += step; });
    swipe.OnRelease.subscribe(owner, [&](glm::vec2 last) { released = last; });
    // The detector has not been enabled yet, so this drag counts for nothing although it starts in
    // the frame. The next one is ignored because it starts at x 500, beyond the frame's 320.
    play.drag(inside, outside, 0.2);
    swipe.SetEnable(true);
    play.drag(outside, outside + 50.0f, 0.2);
    play.step();
    EXPECT_THAT(travelled, isAt(0, 0));

    play.fingerDown(inside);
    // Ten moves of 20 by 5 add up to 200 by 50. The expected factors are 4 across and 2 down, and
    // 320 * 4 by 360 * 2 makes 1280 by 720.
    for (int i = 1; i <= 10; ++i) play.fingerMove(inside + glm::vec2(20, 5) * static_cast<float>(i));
    play.fingerUp();
    play.step();
    EXPECT_THAT(travelled, isAt(200 * 4, 50 * 2));
    // The release reports the latest movement and not the whole path: 60 by 15 is three of the ten
    // steps.
    EXPECT_THAT(released, isAt(60 * 4, 15 * 2));
    EXPECT_FALSE(swipe.IsSwiping());
}

TEST_F(Detectors, ADragEndsInADropOrIsCleared) {
    DragAndDropDetector detector;
    detector.AddDragArea({{100, 100, 200, 200}, 3});
    detector.AddDragArea({{400, 100, 200, 200}, 0});
    detector.AddDropArea({{400, 100, 200, 200}, 0});
    detector.DragBegin.subscribe(owner, [this](glm::vec2, int idx) { note("begin")(idx); });
    detector.Drop.subscribe(owner, [this](glm::vec2, int idx) { note("drop")(idx); });
    detector.Clear.subscribe(owner, [this](glm::vec2, int idx) { note("clear")(idx); });

    // A drop carries the index of the drop area and a clear that of the drag area. The third drag
    // stays in place in the area with index 0 and leaves nothing in the log.
    for (const auto& [from, to] : {std::pair{inside, outside}, {inside, fromTop(200, 600)}, {outside, outside}}) {
        play.drag(from, to, 0.1);
        play.step();
    }
    // The right mouse button drags just as a finger does.
    mouse(engine::Key::RightMouse, true, inside);
    mouse(engine::Key::RightMouse, false, outside);
    EXPECT_EQ(takeCalls(), "begin3 drop0 begin3 clear3 begin3 drop0 ");
}

}  // namespace
}  // namespace arkon
