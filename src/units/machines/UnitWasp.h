#pragma once

#include "units/machines/HitLook.h"
#include "units/machines/UnitTechFly.h"
#include "units/shots/FlightPath.h"

namespace arkon {

class LaserEffect;

/// A drone that hovers before the wall and burns it with a laser. A bolt knocks it to the ground for a while.
/// Its steps are delayed calls, and its model's clips tell it when to fire and when to climb.
class UnitWasp : public UnitTechFly, public IChannelDamageDealer {
public:
    /// Attack and Run are not used.
    enum class MoveState { MoveToArkon, Attack, FallBack, StandUp, Run, Idle };
    enum Sound { BeamStart, BeamLoop };

    static constexpr float kBlastHeight = 45;

    // From the template; the objects are children.
    float xSpawnOffset = 80;  ///< How far aside it hovers from where it came in.
    float groundYPos = 44;    ///< Its height when it is down.
    float FallZDist = 75;     ///< How far a drop pushes it.
    bool fallBack = false;    ///< A drop pushes it forward instead.
    float flyUpTime = 1.5f;
    float groundedTime = 1;
    HitLook hitLook;
    engine::Ref<LaserEffect> laser;
    engine::Ref<engine::SceneObject> eye;
    engine::Ref<engine::SceneObject> sparks;
    engine::Ref<engine::SceneObject> jetFire;
    engine::Ref<engine::SceneObject> groundedSmokePS;
    engine::Ref<engine::SceneObject> hitSmokePS;

    void Stop() override;
    /// One frame of the beam.
    void DoDamage() override;
    void MakeDamage(IDamageTaker& taker) override;

    glm::vec3 Position() const override { return object().position(); }
    void MakeChannelDamage(IChannelDamageTaker& taker) override;
    void StopChannelDamage(IChannelDamageTaker& /*taker*/, float /*channelTime*/) override {}
    float ChannelTime() const override;

    void TakeChannelDamage(IChannelDamageDealer& dealer) override;
    void StopTakeChannelDamage(IChannelDamageDealer& dealer, float channelTime) override;
    void Froze(float time) override;
    void TakeForce(IForceDealer& dealer) override;

    // The clips' events
    /// Opens the beam's attack, as the end of an approach does.
    void PreAttack() { Attack(); }
    void StartLaserShoot();
    void ActivateJetFire() { jetFire->setActive(true); }
    void Stand();

protected:
    void Load() override;
    void TargetArkon() override;
    void Search() override;
    void OnAttacking() override { DoDamage(); }
    void Burst() override;
    void ViewSplashExplosion() override;

private:
    float HoverX() const;
    /// On its own side of the wall.
    float HoverZ() const;
    /// The height at which a climb ends and an approach begins.
    float TopHeight() const;
    void Follow(MoveState phase, FlightPath path);
    void FlyToArkon();
    void ActionEnd();
    void Attack();
    void StopLaser();
    void Fall(float distBack);
    void StartStandUp();

    MoveState moveState = MoveState::Idle;
    FlightPath positionCurves;
    float curveTime = 0;
    float globalMoveTime = 0;  ///< Seconds that the last approach took.
    double channelTimeBegin = 0;
    engine::Ref<IChannelDamageTaker> arkonChannel;
};

}  // namespace arkon
