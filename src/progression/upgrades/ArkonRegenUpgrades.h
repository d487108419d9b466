#pragma once

#include "progression/upgrades/Upgrade.h"

namespace arkon {

/// Adds the same amount to one of the tower's regeneration rates with each level.
class RegenUpgrade : public Upgrade {
public:
    void setSettings(const std::string& section) override;
    void Call() override { CallSkinUpgrade(0); }
    void CallSkinUpgrade(int levelUp) override;

private:
    virtual float& Rate() const = 0;

    float startRegen = 0;
    float addRegen = 0;
};

class ArkonLifeRegenUpgrade : public RegenUpgrade {
    float& Rate() const override;
};

/// The energy's.
class ArkonRegenUpgrade : public RegenUpgrade {
    float& Rate() const override;
};

}  // namespace arkon
