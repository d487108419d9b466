/*
 * Moves one simulated finger. `attack` chooses the target and the moment of landing, and `follow`,
 * called each frame, then holds the finger on the target or taps until the work is done.
 */
#include "autoplay/Finger.h"

#include "autoplay/Session.h"

namespace autoplay {
namespace {

// Seconds.
constexpr double kShortestMove = 0.1;
constexpr double kMoveAcrossScreen = 0.3;
constexpr double kTapBeat = 0.06;  ///< Down for one, up for the next.
constexpr double kLongestHold = 1.5;

/// The farthest that a finger lands from its aim, in world units: more than half a soldier's height.
constexpr float kWorstAim = 24;

}  // namespace

Finger::Finger(Session& session, int id) : session(session), id(id), point_(engine::device().size() / 2) {}

void Finger::attack(const SeenEnemy& enemy, int taps) {
    // A share of the screen's width: half of it takes 0.1 + 0.15 = 0.25 s.
    const float way = glm::distance(point_, enemy.point) / static_cast<float>(engine::device().width);
    target = enemy.identity;
    busy = true;
    // A single tap is stored as 0, which makes `follow` press and hold instead.
    tapsLeft = taps > 1 ? taps : 0;
    landsAt = session.now() + kShortestMove + kMoveAcrossScreen * way;
    const glm::vec2 miss = session.random().inCircle();
    // Drawn once per attack, so the finger stays equally far off while it follows.
    aimError = miss * session.random().real() * onScreen(kWorstAim);
}

void Finger::follow(const Eyes& eyes) {
    if (!busy || session.now() < landsAt) return;
    const SeenEnemy* enemy = eyes.seen().find(target);
    // When the target is out of sight the last point stands, and remaining taps go there.
    if (enemy)
        point_ = glm::clamp(eyes.expect(*enemy) + aimError, glm::vec2(0), glm::vec2(engine::device().size() - 1));

    if (tapsLeft > 0) {
        tapOn();
    } else if (!enemy || session.now() > landsAt + kLongestHold) {
        lift();
    } else if (std::exchange(down, true)) {
        // Already down, so it moves. The exchange makes the first call press instead.
        engine::input().fingers().move(id, point_);
    } else {
        engine::input().fingers().press(id, point_);
    }
}

void Finger::tapOn() {
    landsAt = session.now() + kTapBeat;
    down = !down;
    if (down) {
        engine::input().fingers().press(id, point_);
    } else {
        engine::input().fingers().lift(id, point_);
        // A tap counts when it ends. The finger is already up, so `lift` merely frees it for new
        // work.
        if (--tapsLeft == 0) lift();
    }
}

void Finger::lift() {
    // Can be called at any time, as a finger that is up sends nothing.
    if (std::exchange(down, false)) engine::input().fingers().lift(id, point_);
    busy = false;
}

}  // namespace autoplay
