#pragma once

#include "units/soldiers/ExplosiveSoldier.h"

namespace arkon {

/// The suicide runner: one attack, one hit on the tower, and his bomb goes off.
class UnitKamikaze : public ExplosiveSoldier {
public:
    float jumpForwardDist = 50;  ///< The length of the lunge in his second attack clip.

    void MakeDamage(IDamageTaker& taker) override;

protected:
    void AttackAni() override;
    void CancelAttack() override { cancelCall(&UnitKamikaze::DoDamage); }
    /// Leaves `aniTime` as it is, so the fall lasts as long as the clip before it did.
    void FallAnimationStart() override;
    void Ignite() override;
    void ViewSplashExplosion() override { SetOffBomb(Blast); }
    bool BlastsAfterBurst() const override { return true; }

private:
    enum Sound { Cry, Blast };
};

}  // namespace arkon
