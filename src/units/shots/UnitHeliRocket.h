#pragma once

#include "units/shots/EnemyShot.h"
#include "units/shots/FlightPath.h"

namespace engine {
class ParticleSystem;
}

namespace arkon {

class UnitHeli;

/// A helicopter's rocket. After each hit it is back in its slot, for as long as the slot has shots left.
class UnitHeliRocket : public EnemyShot {
public:
    float time = 1;                             ///< Seconds of flight.
    engine::Ref<engine::ParticleSystem> trail;  ///< Runs while it flies.
    engine::Ref<UnitHeli> heli;
    engine::Ref<engine::SceneObject> slotBack;

    /// Resting in its slot.
    bool IsReady() const { return ready; }

    void ShootToTarget(glm::vec3 point) override;
    void DoDamage() override;

    void onUpdate() override;

private:
    void ReturnToSlot();

    FlightPath positionAxes;
    float inTime = 0;
    bool ready = true;
};

}  // namespace arkon
