#pragma once

#include "units/soldiers/ExplosiveSoldier.h"
#include "units/soldiers/Sprayer.h"

namespace engine {
class ParticleSystem;
}

namespace arkon {

/// The flame-thrower soldier, who stands before the wall and sprays it in bursts for as long as he is left to.
class UnitFlamer : public Sprayer<ExplosiveSoldier> {
public:
    engine::Ref<engine::ParticleSystem> shotParticles;      ///< The jet.
    engine::Ref<engine::ParticleSystem> shotIdleParticles;  ///< The pilot flame between bursts.

    void setSettings(const std::string& name) override;
    /// He never crawls.
    void Move() override;
    void Stop() override;
    void StandUp() override;
    void ForceExplosion() override {}

    /// The jet for `time` seconds.
    void SetShotOn(float time);
    /// Back to the pilot flame; the flames in the air vanish.
    void SetShotOff();
    /// Back to the pilot flame; the flames in the air burn out.
    void SetShotOffWithoutClear();
    /// No flame at all. Left for the clips' events: the game itself never puts the pilot flame out.
    void SetFlameOff();
    void ViewSplashExplosion() override;

protected:
    void Load() override;
    void OnAttacking() override { DoDamage(); }
    void AttackAni() override;
    void CancelAttack() override;
    void CeaseFire() override { SetShotOff(); }
    void Ignite() override;
    float CharTime(float burnTime) const override { return burnTime; }

private:
    enum Sound { FlameStart, FlameLoop, FlameEnd, FirstBlast, LastBlast };

    void StartRoar();
    void EndRoar();
};

}  // namespace arkon
