#pragma once

#include "units/shots/FlightPath.h"
#include "units/soldiers/SoldierShot.h"

namespace engine {
class ParticleSystem;
}

namespace arkon {

class UnitGrenade;

/// The grenade, thrown in an arc. One in the air lands whatever becomes of its thrower.
class UnitGrenadeWeapon : public SoldierShot {
public:
    engine::Ref<UnitGrenade> launcher;
    engine::Ref<engine::ParticleSystem> trailPS;
    AudioClip clip;     ///< Of the impact.
    float height = 50;  ///< Of the arc, above the hand.

    void onEnable() override;
    void onUpdate() override;

    /// Only the point's z counts.
    void ShootToTarget(glm::vec3 point) override;
    /// The impact.
    void DoDamage() override;

private:
    FlightPath positionAxes;
    float inTime = 0;  ///< Seconds flown.
};

}  // namespace arkon
