#pragma once

#include "units/infantry/Infantry.h"

namespace arkon {

/// The second class of foot soldier. It is no UnitVandal, so an earthquake doesn't fell it, a shield doesn't stop it
/// and nobody rescues it.
class UnitVandalMechanim : public Infantry {
public:
    void onCollisionEnter(const engine::Collision& collision) override;

    void TakeLaser(ILaserDealer& dealer) override;

protected:
    int AttackSound() const override { return attackNumber % 2; }
    float CharTime(float burnTime) const override { return burnTime; }
    bool BlastStopsTweens() const override { return false; }
};

}  // namespace arkon
