#pragma once

#include "units/soldiers/ExplosiveSoldier.h"

namespace arkon {

/// The barrel carrier. Nothing slows him or knocks him down; he blows up on the wall, or wherever he is killed.
class UnitBochka : public ExplosiveSoldier {
public:
    void DoDamage() override;

    void TakeDamage(IDamageDealer& /*dealer*/) override { ExplodeIfDead(); }
    void TakeLaser(ILaserDealer& /*dealer*/) override { ExplodeIfDead(); }
    void TakeSplashDamage(ISplashDealer& /*dealer*/) override { ExplodeIfDead(); }
    void TakeIgnite(IIgniteDealer& /*dealer*/) override { ExplodeIfDead(); }
    void TakeChannelDamage(IChannelDamageDealer& dealer) override;
    void StopTakeChannelDamage(IChannelDamageDealer& dealer, float channelTime) override;
    void TakeToxicDamage(IToxicDealer& dealer) override;
    void TakeForce(IForceDealer& dealer) override;
    void TakeBeginEarthQuake(IEarthQuakeDealer& dealer) override;
    void TakeQuakeDamage(IEarthQuakeDealer& dealer) override;

protected:
    void OnFind() override { DoDamage(); }
    void ViewSplashExplosion() override;
    bool BlastsAfterBurst() const override { return true; }

private:
    enum Sound { FirstBlast, LastBlast };

    bool playShock = false;  ///< A bolt holds him.
};

}  // namespace arkon
