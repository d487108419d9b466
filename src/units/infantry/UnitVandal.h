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
    /// Swollen by a blast; and alone under the laser, at the torso template's own size.
    glm::vec3 TorsoScale(TorsoCause cause) const override;
};

}  // namespace arkon
