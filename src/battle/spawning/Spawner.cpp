/*
 * Sends a spawner's units in one by one, moving from NotCreated through Wait and Spawning to End.
 * SpawnUnit and WaitOrEnd call each other through a timer until the units run out.
 */
#include "battle/spawning/Spawner.h"

#include <algorithm>

#include "battle/level/Level.h"
#include "engine/math/Random.h"
#include "units/base/AiControll.h"

namespace arkon {

void Spawner::TakeUnits(Units inactiveUnits) {
    // A second set of units is ignored.
    if (state != State::NotCreated) return;
    units = std::move(inactiveUnits);
    state = State::Wait;
}

void Spawner::Activate() {
    if (state != State::Wait) return;
    object().setActive(true);
    right = object().position().z > Level::instance->playingBorder.z;
    Begin();
}

void Spawner::StartSpawn() {
    state = State::Spawning;
    WaitOrEnd();
}

void Spawner::WaitOrEnd() {
    if (next < units.size()) {
        callAfter(freqSpawnUnit + engine::rulesRandom().real(-randomFreq, randomFreq), &Spawner::SpawnUnit);
    } else {
        // An empty spawner gets here straight from StartSpawn.
        state = State::End;
        Ended();
    }
}

void Spawner::SpawnUnit() {
    // The index moves on even if the unit is gone, so one loss doesn't stop the rest.
    if (const auto& unit = units[next++]) {
        const Level::PlayingBorder& field = Level::instance->playingBorder;
        const float x = object().position().x + engine::rulesRandom().real(-randomPosition, randomPosition);
        unit->setParent(Level::instance->object());
        // With xMax at 50, a draw of 53 enters at 50.
        unit->setPosition({std::clamp(x, field.xMin, field.xMax), unit->get<AiControll>()->heightSpawn,
                           right ? field.zMax : field.zMin});
        unit->setActive(true);
    }
    WaitOrEnd();
}

}  // namespace arkon
