/*
 * Paces the release of a prepared battle. Advance says when a tick falls, ReleaseSingle counts
 * each single towards both series, and StartSpawners then starts what is due.
 */
#include "battle/spawning/SpawnClock.h"

#include "battle/spawning/Spawner.h"
#include "engine/math/Random.h"

namespace arkon {

bool SpawnClock::Series::IsDue() const {
    // A count of 0 also leaves no remainder, so the spacing depends on a single being released
    // first.
    return count > 0 && engine::remainder(monstersGo, freq) == 0;
}

void SpawnClock::Series::Take() {
    monstersGo = 0;
    --count;
}

void SpawnClock::RecalcFreqs() {
    for (Series* series : {&waves, &groups}) {
        // With 68 singles and 3 waves, 68 / 4 puts 17 singles before each wave and 17 after the
        // last.
        series->freq = countOfMonsters / (series->count + 1);
        series->monstersGo = 0;
    }
}

bool SpawnClock::Advance(float seconds) {
    const bool tick = std::exchange(tickDue, false);
    if (tick || time > 0) {
        time -= seconds;
    } else {
        time = engine::rulesRandom().real(spawnFrequencyMin, spawnFrequencyMax);
        // The tick itself falls on the next call, which reads and clears this flag.
        tickDue = true;
    }
    return tick;
}

void SpawnClock::ReleaseSingle() {
    ++waves.monstersGo;
    ++groups.monstersGo;
    if (const auto& unit = curLevel[--countOfMonsters]) unit->setActive(true);
}

void SpawnClock::StartSpawners() {
    for (Series* series : {&waves, &groups}) {
        const bool leftOver = countOfMonsters <= 0 && series->count > 0;
        if (!leftOver && !series->IsDue()) continue;
        series->Take();
        // Take has already lowered the count, so it is now the index of the last spawner not
        // started.
        if (const auto& spawner = series->spawners[series->count]) spawner->Activate();
    }
}

}  // namespace arkon
