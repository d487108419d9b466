#pragma once

#include <string_view>

#include "autoplay/Referee.h"
#include "autoplay/Run.h"
#include "engine/math/Random.h"
#include "support/Harness.h"

namespace autoplay {

/// Seconds from seeing something to acting on it.
inline constexpr double kReactionTime = 0.25;
inline constexpr int kFingers = 2;

/// The device in a player's hands: the running game, its touch screen and its clock. The referee sees every frame.
class Session {
public:
    static constexpr int kFrameRate = 30;
    static constexpr double kFrameTime = 1.0 / kFrameRate;

    Session(const Plan& plan, BattleListener onBattle);

    /// Seconds played.
    double now() const { return static_cast<double>(frames) * kFrameTime; }
    /// The player's whims, apart from the game's own sources.
    engine::Random& random() { return random_; }

    void step();
    void wait(double seconds);

    // One finger's gestures, in screen pixels. Each ends with the time that it takes to see what it did.

    void tap(glm::vec2 point);
    /// Taps a canvas element, if a finger can reach it.
    bool tap(std::string_view path);
    void drag(glm::vec2 from, glm::vec2 to, double seconds);

    // The application

    void pauseFor(double seconds);
    /// Quits, lets the calendar move by `away`, and starts again.
    void restart(engine::TimeSpan away = {});
    void shiftCalendar(engine::TimeSpan by) { game.shiftCalendar(by); }
    /// Quits for good.
    void finish();

private:
    void checkLog() const;

    harness::Harness game;
    Referee referee;
    engine::Random random_;
    int drawEvery;
    std::int64_t frames = 0;
};

}  // namespace autoplay
