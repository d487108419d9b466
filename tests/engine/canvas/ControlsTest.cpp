/*
 * Puts a button on a canvas and drives it with simulated fingers, to pin down which touches count
 * as press, release and click and which element receives them. Button callbacks write into a Diary
 * component on the canvas, and its lines are compared in order. Later tests cover stacked
 * canvases, copied screens, text fields and immediate buttons. The diary must sit inside the
 * canvas, since the test with a copied screen relies on its being copied along.
 */
#include <gmock/gmock.h>

#include "content/ui/Widgets.h"
#include "engine/canvas/Immediate.h"
#include "engine/scene/Time.h"
#include "support/CanvasProbe.h"

namespace engine {
namespace {

using namespace arkon::content;
using harness::centerOf;
using harness::whyUntouchable;
using testing::ElementsAre;
using testing::HasSubstr;

struct Diary : Component {
    void write(std::string line) { lines.push_back(std::move(line)); }
    // Asked anew at each update, so after a tap it holds the answer of the last frame that ran.
    void onUpdate() override { fingerOverCanvas = isFingerOverCanvas(0); }

    std::vector<std::string> lines;
    bool fingerOverCanvas = false;
};

class Controls : public testing::Test {
protected:
    Controls() {
        button.onPress = {diary, &Diary::write, "press"};
        button.onRelease = {diary, &Diary::write, "release"};
        button.onClick = {diary, &Diary::write, "click"};
    }

    harness::Harness play;
    // The order of members matters: the canvas needs the scene of the harness, and the diary and
    // the button need the canvas.
    SceneObject& canvas = addCanvas(sceneRoot(), "Canvas", 1);
    Diary& diary = canvas.add<Diary>();
    Button& button = addButton(canvas, "Go", centered({400, 200}), ButtonColor::Green, "Go!");
};

TEST_F(Controls, ATapPressesReleasesAndClicksEvenWhileTimeStands) {
    setTimeScale(0);
    // A subscribed listener is heard after the button's own onClick binding.
    button.clicked.subscribe(diary, [this] { diary.write("listener"); });
    // The finger lands on the text, a child of the button, and the button still gets the tap.
    harness::tap(play, "Canvas/Go/Text");
    EXPECT_THAT(diary.lines, ElementsAre("press", "release", "click", "listener"));
    EXPECT_EQ(harness::textOf("Go"), "Go!");
}

TEST_F(Controls, APressThatIsCalledOffDoesNotClick) {
    // Each entry breaks a press in its own way. The one that switches off the canvas must stay
    // last, because the loop restores the button but not the canvas.
    const std::function<void()> interruptions[] = {
        [&] { play.fingerMove({10, 10}); },
        [&] { input().releaseAll(); },
        [&] { button.interactable = false; },
        [&] { button.object().setActive(false); },
        [&] { canvas.get<Canvas>()->takesTouches = false; },
    };
    for (const auto& interrupt : interruptions) {
        diary.lines.clear();
        button.interactable = true;
        button.object().setActive(true);
        play.fingerDown(centerOf("Go"));
        interrupt();
        // Gives the interruption a frame to take effect before the finger lifts.
        play.step();
        play.fingerUp();
        EXPECT_THAT(diary.lines, ElementsAre("press", "release"));
    }
}

TEST_F(Controls, AButtonThatShrinksFromUnderTheFingerStillClicksOnce) {
    // Near the right edge: on the button at full size, but off it once it has shrunk to 0.8.
    const glm::vec2 edge = centerOf("Go") + glm::vec2(110, 0);
    play.fingerDown(edge);
    // A second finger on a button already held adds neither a press nor a click of its own when it
    // lifts.
    play.fingerDown(centerOf("Go"), 1);
    button.object().setLocalScale(0.8f);
    play.fingerUp(1);
    play.fingerUp();
    EXPECT_THAT(diary.lines, ElementsAre("press", "release", "click"));
}

TEST_F(Controls, ALockedGroupSwallowsTheTap) {
    auto& group = canvas.add<ElementGroup>();
    group.interactable = false;
    harness::tap(play, "Go");
    EXPECT_TRUE(diary.lines.empty());
    // The two flags differ: without interactable the group still catches the touch and does
    // nothing with it; without touchable the touch passes through.
    group.touchable = false;
    EXPECT_FALSE(isOverCanvas(centerOf("Go")));
}

TEST_F(Controls, TheHighestCanvasAndTheLastSiblingAreTouchedFirst) {
    addShade(addCanvas(sceneRoot(), "Below", 0), "Floor", 1);
    addLabel(canvas, "Note", stretched(), TextLook::Body, "lets fingers through");
    EXPECT_EQ(whyUntouchable("Go"), "");

    SceneObject& above = addCanvas(sceneRoot(), "Above", 2);
    // Fully transparent, and yet it blocks: what counts is whether it takes touches, not whether
    // it is seen.
    addShade(above, "Glass", 0);
    EXPECT_THAT(whyUntouchable("Go"), HasSubstr("Above/Glass"));
    above.get<Canvas>()->takesTouches = false;
    EXPECT_EQ(whyUntouchable("Go"), "");

    addPanel(canvas, "Lid", stretched());
    EXPECT_THAT(whyUntouchable("Go"), HasSubstr("Canvas/Lid"));
    canvas.setActive(false);
    EXPECT_THAT(whyUntouchable("Go"), HasSubstr("hidden"));
}

TEST_F(Controls, AButtonThatHidesItselfKeepsItsTapFromTheWorld) {
    play.tap({10, 10});
    EXPECT_FALSE(diary.fingerOverCanvas);
    // The button is already hidden when the diary next asks, yet the finger must still count as
    // over the canvas, or the same tap would also reach the world behind it.
    button.clicked.subscribe(diary, [this] { button.object().setActive(false); });
    harness::tap(play, "Go");
    EXPECT_TRUE(diary.fingerOverCanvas);
}

TEST_F(Controls, ACopiedScreenCallsItsOwnComponents) {
    button.clicked.subscribe(diary, [this] { diary.write("listener"); });
    SceneObject& copy = instantiate(canvas);
    // Gives the copy a path of its own, since both canvases would otherwise answer to "Canvas/Go".
    copy.setName("Copy");
    harness::tap(play, "Copy/Go");
    // The bindings were copied and now point at the copy's diary; the subscribed listener was not
    // copied, so its line is absent.
    EXPECT_THAT(copy.get<Diary>()->lines, ElementsAre("press", "release", "click"));
    EXPECT_TRUE(diary.lines.empty());
}

TEST_F(Controls, AFieldEditsWholeCharactersWhileItHasTheFocus) {
    InputField& field = addInputField(canvas, "Name", alongTop(100), "Your name");
    field.characterLimit = 4;
    field.onChange = {diary, &Diary::write};
    field.setText("Я");
    harness::typeInto(play, "Name", "Ёжик!");
    play.pressKey(Key::Backspace);
    // Typing into the field empties it first, hence the "" entry. The limit of 4 cuts off the "!",
    // and Backspace removes one whole letter, though each of these letters takes two bytes in
    // UTF-8.
    EXPECT_THAT(diary.lines, ElementsAre("Я", "", "Ёжик", "Ёжи"));
    EXPECT_EQ(harness::textOf("Name/Text Area/Text"), "Ёжи");
    EXPECT_FALSE(field.placeholder->enabled());

    play.tap({10, 10});
    // The tap outside took the focus away, so the typed x goes nowhere.
    play.type("x");
    EXPECT_EQ(field.text(), "Ёжи");

    field.focus();
    EXPECT_TRUE(input().textEntry());
    // Hiding the canvas must also end text entry, or the input would go on serving a field that
    // nobody sees.
    canvas.setActive(false);
    EXPECT_FALSE(input().textEntry());
}

TEST_F(Controls, AnImmediateButtonNeedsTheFingerToLandAndLiftOnIt) {
    struct Cheat : Component {
        void onGui() override { taps += immediate::button({300, 100, 100, 100}, "Use") ? 1 : 0; }
        int taps = 0;
    };
    const auto& cheat = createObject("Cheat").add<Cheat>();
    // The button's rectangle counts from the top and the finger from the bottom: the middle, 150
    // below the top edge, is therefore height - 150.
    const glm::vec2 onIt(350, device().height - 150);
    // One drag ends on the button and the next begins on it; neither does both, so neither counts.
    play.drag({10, 10}, onIt, 0.1);
    play.drag(onIt, {10, 10}, 0.1);
    EXPECT_EQ(cheat.taps, 0);
    play.tap(onIt);
    EXPECT_EQ(cheat.taps, 1);
}

}  // namespace
}  // namespace engine
