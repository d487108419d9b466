#pragma once

#include "autoplay/Session.h"

namespace autoplay {

struct Habits {
    bool fights = true;
    bool shops = true;
};

/// Plays the game as it is meant to be played, battle after battle.
class Campaigner {
public:
    Campaigner(Session& session, Habits habits) : session(session), habits(habits) {}

    /// Prepares the tower, fights the next battle and comes back to the hub.
    void playRound();
    /// From any screen, through the end of a battle that is on; returns once the hub is at rest.
    void settleOnHub();

private:
    void leaveForHub();
    void startBattle();

    Session& session;
    Habits habits;
};

}  // namespace autoplay
