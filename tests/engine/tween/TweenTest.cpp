/*
 * Runs tweens on one object under a simulated clock and checks their values, their order and how
 * they end. The fixture is itself the Harness, so tests call run and step directly. Number tweens
 * write to value, and callbacks add words to notes, whose final text shows which ones ran and in
 * what order. A value of -1 means that no tween has written since it was set.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "support/Harness.h"

namespace engine {
namespace {

class Tweens : public testing::Test, public harness::Harness {
public:
    // A frame of 1/64 s is exact in binary, so times such as 0.25 s fall on a whole number of
    // frames without rounding.
    Tweens() : Harness({.frameRate = 64}) {}

    /// Counts `value` from 0 to 100 in a second.
    Tween count() {
        return tweenValue(object, 0, 100, 1, [this](float now) { value = now; }).ease(Ease::Linear);
    }
    std::function<void()> note(const std::string& word) {
        // The word is captured by copy because the callback runs long after the argument is gone.
        return [this, word] { notes += word + " "; };
    }

    SceneObject& object = createObject("Object");
    float value = -1;
    std::string notes;
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEndExactly) {
    const Tween tween = tweenPosition(object, Axis::Y, 0.1f, 1).delay(0.5f).onComplete(note("done"));
    run(0.25);
    // Moved during the delay, so the tween must start from 100.1 and not from the 0 it had when it
    // was made.
    object.setPosition({7, 100.1f, 0});
    run(0.75);
    // After 1 s the tween is halfway. The default ease has covered 1 - 0.5 * 0.5 = 75% by then:
    // 100.1 - 75 = 25.1.
    EXPECT_NEAR(object.position().y, 25.1f, 0.01f);
    EXPECT_TRUE(tween.isAlive());
    run(1);
    // An exact comparison: the last frame must set the target itself, and x must keep its 7.
    EXPECT_EQ(object.position(), glm::vec3(7, 0.1f, 0));
    EXPECT_FALSE(tween.isAlive());
    EXPECT_EQ(notes, "done ");
}

TEST_F(Tweens, LoopInThreeWays) {
    for (const auto& [kind, midway, last] : {std::tuple{Loop::Restart, 25, 100}, std::tuple{Loop::BackAndForth, 75, 0},
                                             std::tuple{Loop::Accumulate, 125, 200}}) {
        count().loop(kind, 2);
        run(1.25);
        // A quarter into the second pass: restarting gives 25, going back 100 - 25 = 75,
        // accumulating 100 + 25 = 125.
        EXPECT_FLOAT_EQ(value, midway);
        run(1);
        EXPECT_FLOAT_EQ(value, last);
    }
    tweenTurn(object, {0, 10, 0}, 1).ease(Ease::Linear).loop(Loop::Accumulate);
    // With no count the loop goes on. At 10 degrees a second, 40.5 s make 405 degrees, which is
    // one full turn and 45.
    run(40.5);
    EXPECT_NEAR(toEuler(object.rotation()).y, 45, 0.01f);
}

TEST_F(Tweens, OnlyUnscaledOnesRunInAPause) {
    setTimeScale(0);
    count();
    // The default applies to tweens made from here on, so the count above stays paused. The
    // explicit setting on the move below overrides it.
    setTweensUnscaledByDefault(true);
    tweenScale(object, 2, 0.5f);
    tweenPosition(object, {1, 1, 1}, 0.5f).unscaled(false);
    run(1);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(object.localScale(), glm::vec3(2));
    EXPECT_EQ(object.position(), glm::vec3(0));
}

TEST_F(Tweens, AreKilledByHandleIdOrOwner) {
    struct Holder : Component {
        Tween tween;
    };
    auto& holder = object.add<Holder>();
    holder.tween = tweenValue(holder, 0, 1, 1, [](float) {}).onKill(note("component"));
    count().id("pulse").onKill(note("id")).onComplete(note("never"));
    count().onKill(note("object")).then(count().onKill(note("follower")));
    step();

    // The copied component must not share the original's handle, or this would kill the original's
    // tween and note "component" too early.
    instantiate(holder).tween.kill();
    killTweensWithId("pulse");
    // Reaches the tweens owned by the object, with the waiting follower, but not the one owned by
    // its component.
    killTweens(object);
    EXPECT_EQ(notes, "id object follower ");
    holder.tween.kill();
    // A second kill does nothing, so "component" is noted once.
    holder.tween.kill();
    value = -1;
    run(2);
    EXPECT_EQ(notes, "id object follower component ");
    EXPECT_EQ(value, -1);
}

TEST_F(Tweens, EndSilentlyWithTheirOwner) {
    Tween tween = count().onKill(note("killed")).onComplete(note("done"));
    // Losing the owner is neither a kill nor a completion, so no callback runs, and the handle can
    // still be used afterwards.
    object.destroy();
    step();
    value = -1;
    EXPECT_FALSE(tween.isAlive());
    run(2);
    tween.kill();
    EXPECT_EQ(value, -1);
    EXPECT_EQ(notes, "");
}

TEST_F(Tweens, RunInSequenceWithNoTimeLostOrGained) {
    // 0.51 s is not a whole number of frames. The rest of the frame has to go to what follows,
    // which has run 0.49 s after one second, giving 49. Starting at the next frame would give
    // about 48.4.
    tweenScale(object, 2, 0.51f).onComplete(note("first")).then(count()).onComplete([this] {
        // Killing the object's tweens and starting a new one from inside a callback must work
        // while the tweens are being updated.
        killTweens(object);
        count().onComplete(note("restarted"));
    });
    run(1);
    EXPECT_NEAR(value, 49, 0.01f);
    run(2);
    EXPECT_EQ(notes, "first restarted ");
}

TEST_F(Tweens, FollowAPathAtConstantSpeed) {
    const glm::vec3 end{0, 0, 300};
    tweenPath(object, {{{0, 170, 0}, end, end}}, 1).ease(Ease::Linear);
    std::vector<float> strides;
    float peak = 0;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 before = object.position();
        // Eight frames are an eighth of the path's second. Equal strides need speed measured along
        // the curve, as the curve's own parameter does not advance evenly over distance.
        step(8);
        strides.push_back(glm::distance(before, object.position()));
        peak = std::max(peak, object.position().y);
    }
    EXPECT_THAT(strides, testing::Each(testing::FloatNear(44, 3)));
    // A cubic curve whose first control point is 170 high peaks at 170 * 4/9, about 75.6. The
    // sampling may miss the very top.
    EXPECT_NEAR(peak, 75, 1);
    EXPECT_EQ(object.position(), end);
}

}  // namespace
}  // namespace engine
