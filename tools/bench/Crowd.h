#pragma once

#include "engine/math/Random.h"
#include "support/Battle.h"

namespace bench {

/// A crowd of every kind of enemy in turn, in a quiet battle with a tower that nothing brings down, held at its
/// size by the game's own means: every enemy is healed in every frame, whoever falls all the same gives his place to
/// a newcomer, and whoever comes near the wall goes back to the edge of the field. One finger throws a bolt at the
/// enemy nearest the wall, for a second at a time.
class Crowd {
public:
    /// Starts the battle and brings the crowd in.
    Crowd(harness::Harness& play, int size);

    /// One frame under fire. Answers how many newcomers it brought in before it.
    int step();
    /// Sets off a blast at the enemy nearest the wall.
    void blast();
    int size() const { return size_; }

private:
    int refill();
    void aim();

    harness::Harness& play;
    int size_;
    int made = 0;  ///< Enemies brought in so far.
    engine::Random random{1};
    harness::Unit target;
    bool fingerIsDown = false;
    int framesOnTarget = 0;
};

}  // namespace bench
