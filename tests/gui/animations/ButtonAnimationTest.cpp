/*
 * Presses real buttons on a canvas and checks how ButtonAnimation scales them and the objects tied
 * to them. The fixture builds canvas, button and feedback in that order, as each needs the one
 * before. Tests start a motion, let time run until it settles or is well under way, and compare x
 * and y scale within 0.01.
 */
#include "content/gui/Feedback.h"
#include "content/ui/Widgets.h"
#include "engine/scene/Time.h"
#include "gui/GuiTest.h"
#include "gui/animations/BreathAnimation.h"
#include "gui/animations/ButtonAnimation.h"
#include "support/CanvasProbe.h"

namespace arkon {
namespace {

using namespace content;

class ButtonFeedback : public GuiTest {
protected:
    glm::vec2 scale() const { return button.object().localScale(); }

    engine::SceneObject& canvas = addCanvas(engine::sceneRoot(), "Canvas", order::kScreen);
    engine::Button& button = addButton(canvas, "Go", centered({400, 140}), ButtonColor::Green);
    ButtonAnimation& feedback = addFeedback(button);
};

TEST_F(ButtonFeedback, SpringsWithItsCompanionInAPauseButNotWhenLocked) {
    // With game time stopped, the spring can finish only if it runs on unscaled time.
    engine::setTimeScale(0);
    feedback.isNegotiveX = true;
    feedback.additionObject = addGroup(canvas, "Companion");
    play.fingerDown(harness::centerOf("Go"));
    EXPECT_EQ(soundsNamed("ButtonDown"), 1);
    play.run(0.4);
    // The flag mirrors the button on x, so the press shrinks it to -0.8 and the release returns it
    // to -1. The companion is not mirrored.
    EXPECT_THAT(scale(), isAt(-0.8f, 0.8f));
    EXPECT_THAT(feedback.additionObject->localScale(), isAt(0.8f, 0.8f));
    play.fingerUp();
    play.run(0.4);
    EXPECT_THAT(scale(), isAt(-1, 1));

    button.interactable = false;
    play.fingerDown(harness::centerOf("Go"));
    play.run(0.4);
    EXPECT_THAT(scale(), isAt(-1, 1));
}

TEST_F(ButtonFeedback, OneStopEndsAllItsPulsesAndNoOtherButtons) {
    ButtonAnimation& other = addFeedback(addButton(canvas, "Other", alongTop(100), ButtonColor::Blue));
    feedback.MakeLeaving();
    // Started twice on purpose: a stop that ended just the latest pulse would leave the first one
    // running.
    feedback.MakeLeaving();
    other.MakeLeaving();
    play.run(1);
    // Shows that the pulse is really moving, so that the return to 1 below is the work of the
    // stop.
    EXPECT_LT(scale().x, 0.98f);
    feedback.StopLeaving();
    play.run(1);
    EXPECT_THAT(scale(), isAt(1, 1));
    EXPECT_THAT(other.object().localScale(), isAt(0.9f, 0.9f));
}

TEST_F(ButtonFeedback, APressHoldsTheBreath) {
    feedback.breathObject = addGroup(canvas, "Lung");
    feedback.breathObject->add<BreathAnimation>().autostart = true;
    play.run(1);
    play.fingerDown(harness::centerOf("Go"));
    // Below 1 the breath is already under way, so the exact match a second later means it was held
    // and not merely idle.
    const float held = feedback.breathObject->localScale().x;
    EXPECT_LT(held, 1);
    play.run(1);
    EXPECT_EQ(feedback.breathObject->localScale().x, held);
    play.fingerUp();
    play.run(2);
    EXPECT_THAT(feedback.breathObject->localScale(), isAt(0.9f, 0.9f));
}

}  // namespace
}  // namespace arkon
