#pragma once

#include "units/machines/HitLook.h"
#include "units/machines/UnitTech.h"

namespace arkon {

class UnitRocketLauncherWeapon;
class UnitVandal;

/// A cart that drives into range, launches its one big rocket and is gone, leaving its crew to fight on foot.
class UnitRocketLauncher : public UnitTech {
public:
    enum Sound { FireUp, Flight, Blast };

    std::vector<engine::Ref<UnitVandal>> pilots;   ///< Children; the first sits in front.
    engine::Ref<UnitRocketLauncherWeapon> weapon;  ///< A child; optional.
    std::vector<HitLook> hitLooks;                 ///< Of the rocket and the crew as they ride.
    engine::Ref<engine::SceneObject> rocketFirePS;

    void setSettings(const std::string& name) override;
    void BeginReSearch() override;

    void TakeChannelDamage(IChannelDamageDealer& dealer) override;
    void StopTakeChannelDamage(IChannelDamageDealer& dealer, float channelTime) override;
    void TakeForce(IForceDealer& /*dealer*/) override { Explosion(); }
    /// Once the rocket has been fired up, the crew gets off however the cart ends.
    void Death() override;

protected:
    void Load() override;
    void TargetArkon() override;
    void OnSearch() override;
    void OnFind() override;
    void CancelAttack() override;
    void Burst() override;

private:
    void LoadRocket();
    void Attack();
    void TurnOnFire();
    void Launch();
    void DropPilots();
    void StopLightningShock();
    void ShowHit(bool hit) const;

    bool isFiredUp = false;
};

}  // namespace arkon
