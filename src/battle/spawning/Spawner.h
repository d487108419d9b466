#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace arkon {

/// What waves and groups share: they walk ready-made units onto one side of the field, one by one, and then end.
class Spawner : public engine::Component {
public:
    enum class State { NotCreated, Wait, Arrow, Spawning, End };
    using Units = std::vector<engine::Ref<engine::SceneObject>>;

    float freqSpawnUnit = 1;    ///< Seconds between two units.
    float randomFreq = 0.5f;    ///< Seconds by which that may differ either way.
    float randomPosition = 50;  ///< How far along x from the spawner a unit may enter.

    /// Starts a spawner that has its units and is waiting.
    void Activate();

    State CurrentState() const { return state; }
    int Size() const { return static_cast<int>(units.size()); }

protected:
    /// Only the first call counts.
    void TakeUnits(Units inactiveUnits);
    virtual void Begin() = 0;
    /// A group goes at once; a wave goes in its next frame.
    virtual void Ended() { object().destroy(); }
    void StartSpawn();

    State state = State::NotCreated;
    bool right = false;  ///< Enters on the far z side, which is the left of the screen.

private:
    void SpawnUnit();
    void WaitOrEnd();

    Units units;
    std::size_t next = 0;
};

}  // namespace arkon
