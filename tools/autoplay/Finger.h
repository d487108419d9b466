#pragma once

#include "autoplay/Eyes.h"

namespace autoplay {

class Session;

/// One finger in battle. It takes time to get anywhere, and lands a little off.
class Finger {
public:
    Finger(Session& session, int id);

    /// Whether it is on this enemy, or on its way there.
    bool isAfter(const SeenEnemy& enemy) const { return busy && target == enemy.identity; }
    bool isBusy() const { return busy; }
    glm::vec2 point() const { return point_; }

    /// Goes for an enemy and stays on it; with more `taps` than one, taps it so often instead.
    void attack(const SeenEnemy& enemy, int taps = 1);
    /// Once a frame. Lets go when the target is gone, or has had its turn.
    void follow(const Eyes& eyes);
    void lift();

private:
    void tapOn();

    Session& session;
    int id;
    engine::Id target;
    glm::vec2 point_;
    glm::vec2 aimError;
    double landsAt = 0;
    int tapsLeft = 0;  ///< 0 for a hold.
    bool busy = false;
    bool down = false;
};

}  // namespace autoplay
