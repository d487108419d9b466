/*
 * Drives the game frame by frame for the players. Gestures and waits all come down to step, which
 * runs a frame, then checks the log and lets the referee look, so a Failure surfaces at the frame
 * that caused it. Time is the number of frames stepped, not the wall clock.
 */
#include "autoplay/Session.h"

#include "engine/storage/FileStorage.h"
#include "support/CanvasProbe.h"

namespace autoplay {
namespace {

constexpr double kTapTime = 0.06;  ///< Seconds for which a tap stays down.

harness::Options optionsFor(const Plan& plan) {
    harness::Options options{.device = plan.device, .seed = plan.seed, .frameRate = Session::kFrameRate};
    if (!plan.dataFolder.empty()) options.storage = std::make_shared<engine::FileStorage>(plan.dataFolder);
    return harness::game(options);
}

}  // namespace

// The game is seeded with the seed itself and the player with its complement, so the two don't
// draw the same sequence.
Session::Session(const Plan& plan, BattleListener onBattle)
    : game(optionsFor(plan)), referee(std::move(onBattle)), random_(~plan.seed), drawEvery(plan.drawEvery) {
    game.allowError("");  // checkLog reports them, and at once.
}

void Session::step() {
    if (drawEvery > 0 && frames % drawEvery == 0) {
        game.stepDrawn();
    } else {
        game.step();
    }
    ++frames;
    checkLog();
    referee.watch();
    // A game that quits by itself is booted again, and the player carries on.
    if (game.engine().exitCode()) restart();
}

void Session::wait(double seconds) {
    for (const double end = now() + seconds; now() < end;) step();
}

void Session::tap(glm::vec2 point) {
    drag(point, point, kTapTime);
}

bool Session::tap(std::string_view path) {
    if (!harness::whyUntouchable(path).empty()) return false;
    tap(harness::centerOf(path));
    return true;
}

void Session::drag(glm::vec2 from, glm::vec2 to, double seconds) {
    engine::input().fingers().press(0, from);
    // At 30 frames a second a tap of 0.06 seconds takes two steps, to 0.033 and 0.067; min keeps
    // the last move from overshooting the end.
    for (const double start = now(); now() < start + seconds;) {
        step();
        engine::input().fingers().move(0, glm::mix(from, to, std::min(1.0, (now() - start) / seconds)));
    }
    engine::input().fingers().lift(0, to);
    wait(kReactionTime);
}

void Session::pauseFor(double seconds) {
    game.pause();
    game.stall(seconds);
    game.resume();
}

void Session::restart(engine::TimeSpan away) {
    finish();
    game.shiftCalendar(away);
    game.boot();
}

void Session::finish() {
    // Comes before quit, because reporting a finished battle counts the objects in the scene.
    referee.abandonBattle();
    game.quit();
    checkLog();
}

void Session::checkLog() const {
    if (!game.errors().empty()) throw Failure("Unexpected error line: " + game.errors().front());
}

}  // namespace autoplay
