#pragma once

#include <vector>

#include "progression/upgrades/Upgrade.h"

namespace arkon {

class WeaponLightning;

/// The tower's power: the damage, drain and look of its bolts. They thicken for five levels, then split off a strand.
class IDamageUpgrade : public Upgrade {
public:
    /// Lightning templates. The first one's own damage and drain are what all of them start from.
    std::vector<engine::Ref<WeaponLightning>> upgradeItem;

    void setSettings(const std::string& section) override;
    void Call() override;
    void CallSkinUpgrade(int levelUp) override;

private:
    void DoWhenBuy() override;
    void SetStrength(WeaponLightning& weapon, int atLevel) const;

    float startDamage = 0;
    float startEnergyCost = 0;
    float damageAddForLevel = 0;
    float energyCostAddForLevel = 0;
};

}  // namespace arkon
