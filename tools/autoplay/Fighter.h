#pragma once

#include <array>

#include "autoplay/Eyes.h"
#include "autoplay/Finger.h"
#include "autoplay/Session.h"

namespace autoplay {

/// Defends the tower with whatever it has: bolts at the most pressing enemy, a sphere into a crowd, and a special
/// when the field fills up.
class Fighter {
public:
    explicit Fighter(Session& session);

    /// Until the battle is decided or covered, or for so many seconds.
    void fight(double seconds = std::numeric_limits<double>::infinity());

private:
    bool isHardPressed() const;
    void giveWork(Finger& finger);
    bool isTaken(const SeenEnemy& enemy) const;
    const SeenEnemy* mostPressingEnemy(const Finger& finger) const;
    const SeenEnemy* middleOfCrowd() const;
    void liftFingers();

    Session& session;
    Eyes eyes;
    std::array<Finger, kFingers> fingers;
    bool recharging = false;
    double nextSphereAt = 0;
    double nextSpecialAt = 0;
};

}  // namespace autoplay
