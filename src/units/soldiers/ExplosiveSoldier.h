#pragma once

#include "units/soldiers/SoldierKind.h"

namespace arkon {

class SplashDamage;

/// A soldier that carries something explosive. When he bursts or burns out, it goes off among his own side.
class ExplosiveSoldier : public SoldierKind {
public:
    float explosionDamage = 0;
    float radiusExplosion = 0;

    void setSettings(const std::string& name) override;
    void Explosion() override;

protected:
    struct BlastPlan {
        float height = 0;  ///< Above his feet.
        Span delay;        ///< Seconds from the flash to the damage.
        float quakeAmplitude = 1;
        float quakeFrequency = 1;
    };

    /// The blast that goes with the burst.
    virtual void ViewSplashExplosion() = 0;
    /// Whether the blast goes off once he has burst and died, rather than just before.
    virtual bool BlastsAfterBurst() const { return false; }
    /// Fires `splash`, a fresh copy, with one of his sounds and a shake of the camera.
    void SetOff(SplashDamage& splash, const BlastPlan& plan, int sound);
    /// The blast of the kinds that carry a bomb or warheads, which is as large as they are.
    void SetOffBomb(int sound);
    /// Blows up on the tower, which earns the player nothing.
    void BlowSelfUp();

    void AddPoints() override;
    void CheckDeathView() override { Explosion(); }

private:
    bool suicide = false;
};

}  // namespace arkon
