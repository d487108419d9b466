#pragma once

#include "units/infantry/Infantry.h"

namespace arkon {

/// The plain foot soldier, and the base of the soldier kinds. The earthquake and the shield act on this family alone.
class UnitVandal : public Infantry {
public:
    bool isRocketLauncherPilot = false;  ///< Its fall clips always follow the direction of the fall.

    void onTriggerEnter(engine::Collider& other) override;

    void TakeLaser(ILaserDealer& dealer) override;
    /// Brings a rescuer onto the field to carry this soldier off.
    void CallHelp() override;

protected:
    std::string FallClip() const override;
};

}  // namespace arkon
