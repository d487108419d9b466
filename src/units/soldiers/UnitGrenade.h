#pragma once

#include "units/soldiers/ExplosiveSoldier.h"

namespace arkon {

class UnitGrenadeWeapon;

/// The grenadier. He throws once from far off, comes nearer to throw the rest, and runs away when none is left.
class UnitGrenade : public ExplosiveSoldier {
public:
    engine::Ref<UnitGrenadeWeapon> weapon;
    engine::Ref<engine::SceneObject> slot;  ///< Where he holds it.
    int shots = 3;

    void setSettings(const std::string& name) override;
    void DieAnimation(bool /*canUseIt*/) override { Explosion(); }

    /// Takes the next grenade, if there is one, and goes on.
    void Reload();
    void RunAway() { TurnAndFlee(); }
    /// Holds still, watching the throw.
    void IdleAni();
    /// Lets the grenade fly.
    void Shoot();

protected:
    void Load() override;
    void OnSearch() override;
    void OnFind() override;
    void AttackAni() override;
    void CancelAttack() override;
    void FallAnimationStart() override { PlayFallClip(ChooseFall()); }
    void Ignite() override;
    void ViewSplashExplosion() override;

private:
    enum Sound { Blast };

    bool firstThrow = false;  ///< He has come within the long range of his first throw.
};

}  // namespace arkon
