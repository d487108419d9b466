#pragma once

#include "units/base/AiControll.h"
#include "units/base/Span.h"

namespace arkon {

class SplashDamage;

/// Every machine and flyer. It never falls, burns or melts: whatever kills it makes it explode. Unless its kind has
/// another answer to lightning, a bolt stuns it twice, at a half and at a quarter of its life.
class UnitTech : public AiControll {
public:
    enum class ScatterTo { Back = -1, Forward = 1 };

    static constexpr float PercentCharged = 0.5f;
    static constexpr float PercentDamaged = 0.25f;
    static constexpr float PercentLifeToTime = 0.0025f;  ///< Seconds of stun for each point of its threshold.

    // From the balance: the kind's own blast
    float explosionDamage = 0;
    float radiusExplosion = 0;

    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void setSettings(const std::string& name) override;

    /// Its state machine is held after a blast that it survived.
    bool IsDelayed() const { return isDelayed; }

    void TakeDamage(IDamageDealer& /*dealer*/) override { ExplodeIfDead(); }
    void TakeLaser(ILaserDealer& /*dealer*/) override { ExplodeIfDead(); }
    void TakeToxicDamage(IToxicDealer& /*dealer*/) override { ExplodeIfDead(); }
    void TakeChannelDamage(IChannelDamageDealer& dealer) override;
    void StopTakeChannelDamage(IChannelDamageDealer& /*dealer*/, float channelTime) override {
        EndLightning(channelTime);
    }
    void TakeSplashDamage(ISplashDealer& dealer) override;
    void TakeIgnite(IIgniteDealer& dealer) override;
    void Froze(float time) override;
    void TakeForce(IForceDealer& dealer) override;

    /// A machine explodes once, however often it is asked to.
    void Explosion() final;
    void ForceExplosion() override { ViewSplashExplosion(); }

protected:
    void Load() override;

    /// The kind's explosion, which must end in Death. Here, the flying parts alone.
    virtual void Burst() { AiControll::Explosion(); }
    /// Switches the kind's firing effects.
    virtual void SetShots(bool /*val*/) {}
    virtual void ViewSplashExplosion();
    /// Holds its state machine for `time` seconds; its steering goes on. The component stays enabled, since being
    /// disabled is what tells that the grab or the frost has it.
    virtual void Delay(float time);

    // The stuns
    virtual void TakeCharge();
    virtual void ChargeTaken() { Stall(); }
    virtual void DamagedTaken() { Stall(); }
    virtual void UnCharge();

    // Steps for the kinds to build on

    /// Fires `splash`, a fresh copy, `height` above the machine. The damage follows the view after `delay` seconds.
    void Detonate(SplashDamage& splash, float height, float delay);
    /// Slides it away from the tower, the farther the longer a bolt has held it.
    void KnockBack(float channelTime);

    /// The blast of a machine on wheels.
    static constexpr float kHullHeight = 15;
    static constexpr Span kHullBlastDelay{0.1f, 0.3f};

private:
    void Stall();

    float lifeChargedNeed = 0;  ///< The life at which the first stun comes.
    float lifeDamagedNeed = 0;
    float chargedTime = 5;  ///< Seconds that the first stun lasts.
    float damagedTime = 5;
    bool isCharged = false;
    bool isDamaged = false;
    bool isControlled = true;  ///< Not stunned now.
    bool isDelayed = false;
};

}  // namespace arkon
