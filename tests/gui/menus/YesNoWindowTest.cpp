/*
 * Opens the shared yes/no window in its different forms, taps its buttons and checks which
 * callbacks run. Callbacks are recorded with their argument, so "yes0" means that the yes callback
 * got 0. Closing takes time, and much of the file is about that interval: presses, new requests
 * and the canvas beneath must each behave properly in it.
 */
#include "content/ui/Widgets.h"
#include "engine/scene/Time.h"
#include "gui/GuiTest.h"
#include "gui/menus/YesNoWindow.h"
#include "support/CanvasProbe.h"

namespace arkon {
namespace {

using harness::centerOf;
using harness::isShowing;
using harness::textOf;

class YesNo : public GuiTest {
protected:
    // Taps a button by name. Tests that must hit a spot whatever lies there use play.tap with a
    // point.
    void tap(std::string_view button) { harness::tap(play, button); }

    YesNoWindow& window = *YesNoWindow::instance;
};

TEST_F(YesNo, AnAnswerRunsItsCallbacksInOrderAndTheCloseDropsThemEvenInAPause) {
    engine::setTimeScale(0);
    window.Create(note("yes"), note("no"), "First?");
    // The window is already open, so this request adds its callbacks behind the first ones and
    // leaves the first question showing.
    window.Create(note("joined"), note("no"), "Second?");
    EXPECT_EQ(textOf("TextLabel"), "First?");
    tap("YesButton");
    EXPECT_EQ(takeCalls(), "yes0 joined0 ");

    // Closing takes about a second of unscaled time: still open after 0.9 s, gone after 1.1 s.
    play.run(0.9);
    EXPECT_TRUE(window.IsOpen());
    play.run(0.2);
    EXPECT_FALSE(window.IsOpen() || isShowing("TextLabel"));

    window.Create(note("yes"), note("later"), "Third?");
    tap("NoButton");
    // Callbacks left from the first two requests would show up here as "no0 no0" before "later0".
    EXPECT_EQ(takeCalls(), "later0 ");
}

TEST_F(YesNo, IgnoresPressesWhileItClosesAndLetsFingersThroughOnceItHasFaded) {
    engine::SceneObject& screen = content::addCanvas(engine::sceneRoot(), "Screen", content::order::kScreen);
    content::addImageButton(screen, "Beneath", content::stretched()).clicked.subscribe(owner, [this] {
        calls += "beneath ";
    });
    window.BlockCanvas(*screen.get<engine::Canvas>());
    window.Create(note("yes"), note("no"), "Delete?");
    play.run(0.5);

    // Stored now so that the later tap hits the same spot after the window has faded.
    const glm::vec2 yes = centerOf("YesButton");
    play.tap(yes);
    play.tap(yes);
    play.tap(centerOf("NoButton"));
    // The first answer counts and the next two taps are swallowed: they neither answer again nor
    // reach the button beneath.
    EXPECT_EQ(takeCalls(), "yes0 ");

    // After 0.3 s the window is not fully closed yet, but it has faded and must no longer catch
    // fingers.
    play.run(0.3);
    play.tap(yes);
    EXPECT_EQ(takeCalls(), "beneath ");
}

TEST_F(YesNo, ANoticeAskedForWhileItClosesOpensAfreshWithYesEnabled) {
    window.Create(note("name"), false, note("cancel"), "", {});
    window.ShowNameEntry("Your name");
    play.type("Ada");
    EXPECT_EQ(window.inputField->text(), "Ada");
    // Disabled so that the tap below records nothing, and to see that the next request enables the
    // button again.
    window.SetYesEnabled(false);
    play.tap(centerOf("YesButton"));
    tap("NoButton");
    EXPECT_EQ(takeCalls(), "cancel0 ");

    play.run(0.5);
    // Arrives halfway through the close. The pending close must not shut the new notice, which is
    // still open 2 s later.
    window.CreateYesOnly(note("seen"), "Taken");
    play.run(2);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(textOf("TextLabel"), "Taken");
    tap("YesButton");
    EXPECT_EQ(takeCalls(), "seen0 ");
}

TEST_F(YesNo, EachFormShowsItsButtonsInTheirPlaces) {
    const auto placeOf = [](std::string_view button) {
        if (!isShowing(button)) return "hidden";
        // Measured from the background's centre, with one unit either way still counted as the
        // middle.
        const float offset = centerOf(button).x - centerOf("Background").x;
        return offset < -1 ? "left" : offset > 1 ? "right" : "middle";
    };
    // The argument types pick the overload, so the forms differ in small ways: a position moves a
    // lone No button to the left, and true as the second argument leaves Yes alone in the middle.
    const struct {
        std::function<void()> open;
        std::string yes, no;
    } forms[] = {{[&] { window.CreateYesOnly({}, "?"); }, "middle", "hidden"},
                 {[&] { window.Create({}, {}, "?", {}); }, "right", "left"},
                 {[&] { window.Create({}, "?"); }, "hidden", "middle"},
                 {[&] { window.Create({}, "?", glm::vec2()); }, "hidden", "left"},
                 {[&] { window.Create({}, true, {}, "?", {}); }, "middle", "hidden"},
                 {[&] { window.Create({}, {}, std::string("?")); }, "right", "left"}};
    for (const auto& form : forms) {
        form.open();
        EXPECT_EQ(placeOf("YesButton"), form.yes);
        EXPECT_EQ(placeOf("NoButton"), form.no);
        EXPECT_TRUE(window.yesButtonObject->object().get<engine::Image>()->sprite);
        // Without closing in between, the next request would join the open window instead of
        // setting up its own form.
        window.DestroyElements();
    }

    Localization::SetLanguage(Localization::Languages::Russian);
    window.Create({}, "?");
    EXPECT_EQ(textOf("NoButton"), "Нет");
}

}  // namespace
}  // namespace arkon
