#pragma once

#include "units/shots/EnemyShot.h"
#include "units/shots/FlightPath.h"

namespace engine {
class Body;
class CapsuleCollider;
class ParticleSystem;
}  // namespace engine

namespace arkon {

/// The rocket cart's big rocket. It hangs in the air long enough to be shot down, and then rushes at the tower.
class UnitRocketLauncherWeapon : public EnemyShot {
public:
    enum class State {
        Weapon,   ///< On its curve.
        Trigger,  ///< Straight ahead.
        Disable,  ///< Falling.
    };
    enum Sound { Blast, Flight };

    float time = 0;  ///< Seconds of flight.
    engine::Ref<engine::Body> rigid;
    engine::Ref<engine::CapsuleCollider> cc;
    engine::Ref<engine::ParticleSystem> jetFire;
    float explosionDamage = 0;
    float radiusExplosion = 0;
    State state = State::Weapon;

    void ShootToTarget(glm::vec3 point) override;
    /// Its sound in flight, which the burst cuts off.
    void HoldSound(const engine::Ref<AudioSourceRK>& sound) { audioSource = sound; }
    /// Hits the tower, and bursts.
    void DoDamage() override;
    /// Only the first call counts.
    void Explosion();

    /// Drops it; it bursts after `time`.
    void Disable();
    /// Drops it, and lights it again after `t` seconds.
    void TriggerIn(float t);
    /// Sends it straight ahead, to burst on whatever it touches.
    void Activate();

    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    FlightPath positionAxes;
    float inTime = 0;
    float speedTriggered = 0;
    bool hasBurst = false;
};

}  // namespace arkon
