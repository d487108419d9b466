#pragma once

#include "units/soldiers/Sprayer.h"

namespace arkon {

class ProjectileGenerator;

/// The submachine gunner. He stops for a burst now and then on his way in, and runs away when he has none left.
class UnitSubgunner : public Sprayer<SoldierKind> {
public:
    engine::Ref<ProjectileGenerator> projectileGenerator;  ///< Its bullets are only for show.
    int ammos = 6;                                         ///< Bursts left.

    void setSettings(const std::string& name) override;
    void Stop() override;
    void BeginReSearch() override;

    /// Opens up: the sound, the stream of bullets and the damage.
    void StartFire();
    void TurnOffFire();
    /// Once only: turns his back on the tower and leaves the field.
    void RunAway();

protected:
    void Load() override;
    void OnSearch() override;
    void OnFind() override;
    void OnAttacking() override;
    void AttackAni() override;
    void CancelAttack() override;
    void CeaseFire() override { TurnOffFire(); }
    void Ignite() override;
    void Flounder(const BurnPlan& plan, float burnTime) override;

private:
    enum Sound { Burst };

    float distanceAttackOffset = 0;
    bool startFire = false;  ///< The gun is firing.
};

}  // namespace arkon
