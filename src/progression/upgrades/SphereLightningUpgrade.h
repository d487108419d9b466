#pragma once

#include "progression/upgrades/Upgrade.h"

namespace arkon {

class WeaponSphere;

/// Gives the tower the energy sphere, which each level makes stronger, wider and cheaper.
class SphereLightningUpgrade : public Upgrade {
public:
    engine::Ref<WeaponSphere> sphere;

    void setSettings(const std::string& section) override;
    void Call() override;

private:
    float startDamage = 0;
    float startRadius = 0;
    float damageAdd = 0;
    float radiusAdd = 0;
};

}  // namespace arkon
