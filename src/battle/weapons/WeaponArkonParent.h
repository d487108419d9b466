#pragma once

#include "battle/damage/DamageParent.h"

namespace engine {
class SphereCollider;
}

namespace arkon {

/// The base of the weapons that a touch fires. Each touch gets a copy of the template, at the tower's core.
class WeaponArkonParent : public DamageParent {
public:
    engine::Ref<engine::SphereCollider> scoll;  ///< The trigger that finds what the weapon strikes.
    /// Follows the finger and ends when that lifts. Otherwise it is aimed once and ends itself.
    bool isControllAble = true;

    void setSettings(const std::string& name) override;

    /// Asked of the template: may it fire when the tower has this much energy?
    virtual bool Check(float /*energy*/) { return true; }
    /// Told to a new copy, before its first aim.
    virtual void AddToTouchTracker() {}

    void onUpdate() override { Updating(); }

protected:
    virtual void Updating() {}

    /// False while the game is closing, when a weapon's end must have no effects.
    static bool IsGameRunning();
};

}  // namespace arkon
