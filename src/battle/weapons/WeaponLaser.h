#pragma once

#include "battle/weapons/WeaponBeam.h"

namespace arkon {

class LaserEffect;
class SpecialLaser;

/// The weapon that the laser special lends the tower. It costs no energy, takes all the life of a unit at a touch,
/// and burns a defence target by `damage` a second.
class WeaponLaser : public WeaponBeam, public ILaserDealer {
public:
    WeaponLaser() : WeaponBeam(0.1f) {}

    engine::Ref<LaserEffect> laserEffect;
    engine::Ref<SpecialLaser> spLaser;
    engine::Ref<engine::Template> LaserBlow;

    void ShootToTarget(glm::vec3 point) override;
    void MakeLaser(ILaserTaker& taker) override;

    void onStart() override;
    void onTriggerStay(engine::Collider& other) override;
    void onDestroy() override;

private:
    bool hitDefense = false;  ///< The present contact is with a defence target.
};

}  // namespace arkon
