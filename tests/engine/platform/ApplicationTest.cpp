/*
 * Checks what components are told on pause, focus and quit, and that the harness fails a test on
 * surprises. The Diary appends one word per call to a single store entry, so the order of calls
 * can be read as one string, even by a run that begins after the component is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/Store.h"
#include "support/Harness.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Writes what it is told into the store.
class Diary : public Component {
public:
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { note(focused ? "focus" : "blur"); }
    void onApplicationQuit() override { note("quit"); }

private:
    static void note(const std::string& what) { store().setString("diary", store().getString("diary") + what + " "); }
};

void buildDiary(SceneObject& root) {
    root.addChild("Diary").add<Diary>();
}

TEST(Application, APauseStopsTheFramesButNotTheCalendar) {
    harness::Harness run({.scene = buildDiary});
    run.fingerDown({10, 10});
    const DateTime before = now();
    const double gameBefore = gameTime();

    run.pause();
    // A second pause must leave no trace: the diary shows one blur and one pause.
    run.pause();
    run.run(30);
    run.resume();
    run.step();

    EXPECT_EQ(store().getString("diary"), "blur pause resume focus ");
    // The frame after the resume adds a fraction of a second, hence the floor. Game time grows by
    // little more than that frame.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(now() - before), 30s);
    EXPECT_LT(gameTime() - gameBefore, 0.2);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Canceled);
}

TEST(Application, OnlyAnOrderlyQuitSaves) {
    harness::Harness run({.scene = buildDiary});
    run.boot();
    EXPECT_EQ(store().getString("diary"), "quit ");
    // Ending with code 1 must add nothing to the saved entry, which would otherwise read "quit
    // quit ".
    requestQuit(1);
    run.boot();
    EXPECT_EQ(store().getString("diary"), "quit ");
}

TEST(Harness, FailsOnSurprises) {
    // The outer brackets keep the commas from splitting the macro's arguments. The temporary
    // harness lives until the end of the whole expression, so the error is logged while it exists.
    EXPECT_NONFATAL_FAILURE((harness::Harness(), logError("unseen"), void()), "unseen");
    EXPECT_NONFATAL_FAILURE(harness::Harness().expectError("absent"), "absent");
    EXPECT_NONFATAL_FAILURE(harness::Harness().runUntil([] { return false; }, 1), "within 1 s");
}

}  // namespace
}  // namespace engine
