#pragma once

#include <string_view>

#include "progression/upgrades/Upgrade.h"

namespace arkon {

/// Raises one of the tower's maxima, by more with each level: level n adds n steps. Buying it fills the tower up.
class MaximumUpgrade : public Upgrade {
public:
    void setSettings(const std::string& section) override;

protected:
    float MaximumAt(int atLevel) const;

private:
    /// The attribute of the tower's own section that gives the maximum at level 0.
    virtual std::string_view StartAttribute() const = 0;

    float startMax = 0;
    float addMax = 0;
    float koefSum = 0;
};

class ArkonMaxLifeUpgrade : public MaximumUpgrade {
public:
    void Call() override { CallSkinUpgrade(0); }
    void CallSkinUpgrade(int levelUp) override;

private:
    std::string_view StartAttribute() const override { return "Life"; }
    void DoWhenBuy() override;
};

class ArkonMaxEnergyUpgrade : public MaximumUpgrade {
public:
    void Call() override;
    /// The saved energy keeps its share of the maximum.
    void CallSkinUpgrade(int levelUp) override;

private:
    std::string_view StartAttribute() const override { return "Energy"; }
    void DoWhenBuy() override;
};

}  // namespace arkon
