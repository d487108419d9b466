#pragma once

#include "units/soldiers/SoldierShot.h"

namespace arkon {

class UnitMissiler;

/// The missile, which flies level to the wall. One in the air hits whatever becomes of its soldier.
class UnitMissilerWeapon : public SoldierShot {
public:
    engine::Ref<UnitMissiler> launcher;
    engine::Ref<engine::SceneObject> trailPS;  ///< Active only in flight.

    void onUpdate() override;

    /// Flies straight across the field, whatever the point.
    void ShootToTarget(glm::vec3 point) override;
    /// The impact.
    void DoDamage() override;

protected:
    void AwakeMethod() override { trailPS->setActive(false); }

private:
    float speed = 0;
};

}  // namespace arkon
