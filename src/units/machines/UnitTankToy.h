#pragma once

#include "units/machines/HitLook.h"
#include "units/machines/UnitTech.h"

namespace engine {
class ParticleSystem;
}

namespace arkon {

class ProjectileGenerator;

/// A clockwork tank that shells the tower from a distance, but never from off the screen.
class UnitTankToy : public UnitTech {
public:
    enum Sound { Shot };

    HitLook hitLook;
    engine::Ref<engine::SceneObject> smokePreFab;  ///< A child, on from the end of the first bolt.
    engine::Ref<ProjectileGenerator> projectileGenerator;
    engine::Ref<engine::ParticleSystem> muzzlePS;

    void TakeChannelDamage(IChannelDamageDealer& dealer) override;
    void StopTakeChannelDamage(IChannelDamageDealer& dealer, float channelTime) override;

protected:
    void Load() override;
    void OnSearch() override;
    void OnFind() override;
    /// A shell that has been fired still lands.
    void CancelAttack() override { cancelCall(&UnitTankToy::BeginReSearch); }
    void Burst() override;

private:
    bool shootOnTheWay() const { return isCallPending(&UnitTankToy::DoDamage); }
    void AttackAni();
    void Shoot();
    void StopLightningShock();
};

}  // namespace arkon
