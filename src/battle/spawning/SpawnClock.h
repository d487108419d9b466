#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace arkon {

class Spawner;

/// Releases what was built for a battle: a single enemy at each tick, and a wave or a group after every so many
/// singles.
class SpawnClock {
public:
    /// The waves, or the groups, spread evenly among the singles.
    struct Series {
        std::vector<engine::Ref<Spawner>> spawners;  ///< Started from the end.
        int count = 0;                               ///< Not started yet.
        int freq = 0;                                ///< Singles from one to the next.
        int monstersGo = 0;                          ///< Singles since the last one.

        bool IsDue() const;
        /// Counts one as started.
        void Take();
    };

    std::vector<engine::Ref<engine::SceneObject>> curLevel;  ///< The singles, inactive; released from the end.
    int countOfMonsters = 0;                                 ///< Singles not released yet.
    int maxCountOfMonsters = 0;
    Series waves, groups;

    float spawnFrequencyMin = 0, spawnFrequencyMax = 0;  ///< Seconds between ticks.
    float time = 0;                                      ///< Seconds to the next draw of an interval.

    void RecalcFreqs();
    /// True when this frame is a tick.
    bool Advance(float seconds);
    /// Forgets a tick that the last battle left due, so that a new battle waits out its interval first.
    void DropTick() { tickDue = false; }
    void ReleaseSingle();
    /// Starts the wave and the group that are due. Once the singles are out, whatever remains is due.
    void StartSpawners();

private:
    bool tickDue = false;
};

}  // namespace arkon
