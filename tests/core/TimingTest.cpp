/*
 * Pins down when the UIAnimation timers, the tweens and the easing curves act, frame by frame. The
 * harness runs at 10 frames a second, so one step is 0.1 s and ten steps are a second. A Host
 * component counts calls and ends, and the timers are tied to it, so StopAllCalls(host) clears
 * them between cases.
 */
#include <gmock/gmock.h>

#include "core/timing/ThreadAnimation.h"
#include "core/timing/ThreadAnimationMain.h"
#include "engine/scene/Time.h"
#include "support/Harness.h"

namespace arkon {
namespace {

using GUIType = UIAnimation::GUIType;

class Host : public engine::Component {
public:
    int calls = 0;
    int ends = 0;

    void Count() { ++calls; }
    void End() { ++ends; }
};

class TimingTest : public testing::Test {
protected:
    TimingTest() {
        host.object().add<ThreadAnimationMain>();
        play.step();
    }

    harness::Harness play{{.frameRate = 10}};
    Host& host = engine::createObject("Host").add<Host>();
    Action count = [this] { host.Count(); };
    Action end = [this] { host.End(); };
};

TEST_F(TimingTest, EachTimerMakesItsCallsAtOnceAndInTheFirstSecond) {
    // atOnce counts the calls made inside start itself, before any step; inAll adds those of the
    // following second. DoFuncEveryFrame, for example, calls once at once and once in each of ten
    // frames, 11 in all; MakeCallsDelay calls at 0, 0.3, 0.6 and 0.9, which makes 4.
    struct Case {
        const char* name;
        Action start;
        int atOnce;
        int inAll;
    };
    const std::vector<Case> cases{
        {"DoCall", [&] { UIAnimation::DoCall(host, count, 0); }, 0, 1},
        {"DoRealDelayCall", [&] { UIAnimation::DoRealDelayCall(host, count, 0); }, 1, 1},
        {"DoRealCallsDelayed", [&] { UIAnimation::DoRealCallsDelayed(host, count, 0); }, 1, 6},
        {"RealUpdate with no delay", [&] { UIAnimation::RealUpdate(host, count, end, 0, 0.45f); }, 0, 5},
        {"DoCallsEveryFrame", [&] { UIAnimation::DoCallsEveryFrame(host, count, 0.4f); }, 1, 3},
        {"DoFuncEveryFrame", [&] { UIAnimation::DoFuncEveryFrame(host, count); }, 1, 11},
        {"MakeCallEachFrame", [&] { UIAnimation::MakeCallEachFrame(host, {count, count}); }, 0, 2},
        {"MakeCallsDelay", [&] { UIAnimation::MakeCallsDelay(host, count, 0.3f, 1); }, 1, 4},
        {"NewUpdate", [&] { UIAnimation::NewUpdate(host, {}, end, count, 0.25f); }, 1, 3},
    };
    for (const Case& timer : cases) {
        host.calls = 0;
        timer.start();
        EXPECT_EQ(host.calls, timer.atOnce) << timer.name;
        play.step(10);
        EXPECT_EQ(host.calls, timer.inAll) << timer.name;
        // Without this a timer that runs on, such as DoFuncEveryFrame, would add its calls to the
        // next case.
        UIAnimation::StopAllCalls(host);
    }
    // Two of the cases pass the end action, RealUpdate and NewUpdate, and each has run it once.
    EXPECT_EQ(host.ends, 2);
}

TEST_F(TimingTest, ATimerThatStopsItselfMakesNoFurtherCallButItsSuccessorRuns) {
    // Stops the very timer that is calling it, then starts a new one. If the old timer went on,
    // its next call would cancel the pending DoCall, and its end would be counted.
    const Action restart = [&] {
        UIAnimation::StopAllCalls(host);
        UIAnimation::DoCall(host, count, 1);
    };
    UIAnimation::RealUpdate(host, restart, end, 0.2f, 0.1f);
    play.run(3);
    EXPECT_EQ(host.calls, 1);
    EXPECT_EQ(host.ends, 0);
}

TEST_F(TimingTest, ATweenWaitsAStepAndRunsOnRealTimeDuringAPause) {
    // Game time stands still, so whatever progress the tween makes comes from real time.
    engine::setTimeScale(0);
    const auto tween = std::make_shared<ValueChange>(0.25f, UIAnimation::Options{.end = {host, &Host::End}},
                                                     engine::Binding<>{host, &Host::Count});
    ThreadAnimationMain::AddIAnimation(tween);
    play.step();
    EXPECT_EQ(host.calls, 0);
    play.step(3);
    EXPECT_EQ(host.ends, 0);
    play.step(10);
    // A length of 0.25 at 0.1 s a frame takes four values, the last one at the end. The remaining
    // steps add neither a call nor a second end.
    EXPECT_EQ(host.calls, 4);
    EXPECT_EQ(host.ends, 1);
}

TEST(Easing, ShapesPassThroughTheirKeys) {
    // The curve runs from 10 to 20, and time is in seconds, not a share of the length: 0.7 of 2 s
    // is 35 percent of the time, where Slowing already stands at 70 percent of the way, 17.
    const auto at = [](GUIType type, float length, float time) {
        return UIAnimation::GetCustomCurve(10, 20, length, type).evaluate(time);
    };
    EXPECT_FLOAT_EQ(at(GUIType::Slowing, 2, 0.7f), 17);
    EXPECT_FLOAT_EQ(at(GUIType::PingPong, 2, 1), 20);
    EXPECT_FLOAT_EQ(at(GUIType::ShowAndHide, 2, 2), 10);
    EXPECT_FLOAT_EQ(at(GUIType::Damper, 0.5f, 0.3f), 21) << "the swing grows as the time shrinks";
    EXPECT_FLOAT_EQ(at(GUIType::Damper, 0, 0), 10) << "a tween of no length leaves its value alone";
}

}  // namespace
}  // namespace arkon
