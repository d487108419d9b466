#pragma once

#include "progression/upgrades/Upgrade.h"

namespace arkon {

class WeaponChainLightning;

/// Gives the tower chain lightning, and more links with each level.
class ChainLightningUpgrade : public Upgrade {
public:
    engine::Ref<WeaponChainLightning> chain;

    void setSettings(const std::string& section) override;
    void Call() override;
    void CallSkinUpgrade(int levelUp) override;

private:
    void Apply(int atLevel) const;

    float startEnergyNeed = 0;
    int boltsAdd = 0;
};

}  // namespace arkon
