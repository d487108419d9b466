/*
 * Checks how raw finger, key and window input turns into what the game reads frame by frame.
 * Harness calls such as fingerDown() run the frame that delivers the event, so its phase can be
 * read straight after; events fed directly to input() wait for the next step. The last test maps
 * window positions onto a letterboxed screen without a harness.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/platform/Letterbox.h"
#include "support/Harness.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

constexpr glm::vec2 kHere{300, 200};
constexpr glm::vec2 kThere{600, 400};

class InputTest : public testing::Test {
protected:
    // Needs at least one touch in the list. A lifted finger stays there as Ended for one frame,
    // which is why tapCountAt() can still read it after the tap.
    static const Touch& first() { return input().touches().front(); }

    int tapCountAt(glm::vec2 position) {
        run.tap(position);
        return first().tapCount;
    }

    static std::vector<int> fingerIds() {
        std::vector<int> ids;
        for (const Touch& touch : input().touches()) ids.push_back(touch.fingerId);
        return ids;
    }

    harness::Harness run;
};

TEST_F(InputTest, AFingerGoesThroughItsPhases) {
    run.fingerDown(kHere);
    EXPECT_EQ(first().phase, Began);
    run.step();
    EXPECT_EQ(first().phase, Stationary);
    run.fingerMove(kThere);
    EXPECT_EQ(first().phase, Moved);
    EXPECT_EQ(first().delta, kThere - kHere);
    run.fingerUp();
    EXPECT_EQ(first().phase, Ended);
    EXPECT_EQ(first().position, kThere);
    run.step();
    EXPECT_TRUE(input().touches().empty());
}

TEST_F(InputTest, TapsQuickerThanAFrameAreAllDelivered) {
    for (int tap = 0; tap < 2; ++tap) {
        // Both taps are queued before any frame runs. Each frame then hands out one phase, so the
        // two taps take four frames and none is lost.
        input().fingers().press(5, kHere);
        input().fingers().lift(5, kHere);
    }
    std::vector<std::pair<TouchPhase, int>> seen;
    for (run.step(); !input().touches().empty(); run.step()) seen.emplace_back(first().phase, first().tapCount);
    EXPECT_THAT(seen, ElementsAre(std::pair(Began, 1), std::pair(Ended, 1), std::pair(Began, 2), std::pair(Ended, 2)));
}

TEST_F(InputTest, TapsAddUpOnlyWhenCloseInTimeAndPlace) {
    EXPECT_EQ(tapCountAt(kHere), 1);
    EXPECT_EQ(tapCountAt(kHere + 10.0f), 2);
    EXPECT_EQ(tapCountAt(kThere), 1);
    // The tap elsewhere did not break the series: this place already had two taps, so this is the
    // third.
    EXPECT_EQ(tapCountAt(kHere), 3);
    run.run(0.4);
    EXPECT_EQ(tapCountAt(kHere), 1);
    // Neither a long hold nor a drag counts as a tap, so the tap after each starts again at 1.
    run.hold(kHere, 1);
    EXPECT_EQ(tapCountAt(kHere), 1);
    run.drag(kHere, kThere, 0.1);
    EXPECT_EQ(tapCountAt(kThere), 1);
}

TEST_F(InputTest, FingersKeepTheirIdsAndNewOnesTakeTheLowestFree) {
    run.fingerDown(kHere, 70);
    run.fingerDown(kThere, 80);
    run.fingerUp(70);
    // Lets the Ended touch leave the list, which also frees id 0 for the next finger.
    run.step();
    EXPECT_THAT(fingerIds(), ElementsAre(1));
    run.fingerDown(kHere, 90);
    EXPECT_THAT(fingerIds(), ElementsAre(1, 0));

    // Fingers already down carry on; only a further one is turned away.
    input().setMultiTouch(false);
    run.fingerDown(kHere, 99);
    EXPECT_THAT(fingerIds(), ElementsAre(1, 0));
}

TEST_F(InputTest, AKeyIsPressedOnceHoweverLongItRepeats) {
    const auto state = [&] {
        run.step();
        const Key key = Key::Backspace;
        return fmt::format("{}{}{}{}", input().pressed(key) ? "P" : "", input().typed(key) ? "T" : "",
                           input().held(key) ? "H" : "", input().released(key) ? "R" : "");
    };
    input().feedKey(Key::Backspace, true);
    EXPECT_EQ(state(), "PTH");
    EXPECT_EQ(state(), "H");
    input().feedKey(Key::Backspace, true);
    EXPECT_EQ(state(), "TH");
    input().feedKey(Key::Backspace, false);
    EXPECT_EQ(state(), "R");
    // Down and up within one frame must still report the press, though the key is never seen as
    // held.
    input().feedKey(Key::Backspace, true);
    input().feedKey(Key::Backspace, false);
    EXPECT_EQ(state(), "PTR");
    EXPECT_EQ(state(), "");
}

TEST(Letterbox, MapsAWindowOfAnyShapeOntoTheScreen) {
    const Letterbox tall({1280, 720}, {640, 720});
    EXPECT_EQ(tall.origin(), glm::ivec2(0, 180));
    EXPECT_EQ(tall.size(), glm::ivec2(640, 360));
    // Window positions are fractions from the top. A quarter of 720 is 180, the picture's upper
    // edge, which is the top of a screen whose y points up.
    EXPECT_EQ(tall.toScreen({0, 0.25f}), glm::vec2(0, 720));
    EXPECT_EQ(tall.toScreen({1, 0.75f}), glm::vec2(1280, 0));

    const Letterbox wide({1024, 768}, {2048, 768});
    EXPECT_EQ(wide.toScreen({0.5f, 0.5f}), glm::vec2(512, 384));
    // Points on the bars are not clamped: 0.2 * 2048 is about 410, left of the picture's start at
    // 512.
    EXPECT_LT(wide.toScreen({0.2f, 0.5f}).x, 0);
}

}  // namespace
}  // namespace engine
