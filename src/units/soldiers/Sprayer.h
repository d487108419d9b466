#pragma once

#include <concepts>

#include "engine/scene/Time.h"
#include "units/soldiers/SoldierKind.h"

namespace arkon {

/// Gives a kind of soldier a weapon that hurts the tower in a stream, `Damage` a second, and that any blow shuts.
template <std::derived_from<SoldierKind> Soldier>
class Sprayer : public Soldier, public IChannelDamageDealer {
public:
    glm::vec3 Position() const override { return Soldier::Position(); }
    float ChannelTime() const override { return static_cast<float>(engine::realTime() - channelTimeBegin); }
    void StopChannelDamage(IChannelDamageTaker& /*taker*/, float /*channelTime*/) override {}

    void MakeChannelDamage(IChannelDamageTaker& taker) override {
        if (Drain(taker)) taker.TakeChannelDamage(*this);
    }
    void MakeDamage(IDamageTaker& taker) override {
        if (Drain(taker)) taker.TakeDamage(*this);
    }
    /// One frame of the stream.
    void DoDamage() override {
        if (!arkonChannel || !arkonChannel->IsLive()) FindChannel();
        MakeChannelDamage(*arkonChannel);
    }

    void TakeChannelDamage(IChannelDamageDealer& dealer) override {
        CeaseFire();
        Soldier::TakeChannelDamage(dealer);
    }
    void TakeSplashDamage(ISplashDealer& dealer) override {
        CeaseFire();
        Soldier::TakeSplashDamage(dealer);
    }
    void TakeForce(IForceDealer& dealer) override {
        CeaseFire();
        Soldier::TakeForce(dealer);
    }
    void TakeBeginEarthQuake(IEarthQuakeDealer& dealer) override {
        CeaseFire();
        Soldier::TakeBeginEarthQuake(dealer);
    }
    void Froze(float time) override {
        CeaseFire();
        Soldier::Froze(time);
    }

protected:
    /// Shuts the weapon at once.
    virtual void CeaseFire() = 0;
    void BeginChannel() { channelTimeBegin = engine::realTime(); }

    void TargetArkon() override {
        Soldier::TargetArkon();
        FindChannel();
    }
    void FallAnimationStart() override { this->PlayFallClip(this->ChooseFall()); }

private:
    void FindChannel() { arkonChannel = AiControll::FindChannelArkon(Position().x); }

    /// False in a pause, when there is nothing to tell the taker.
    bool Drain(ILife& taker) const {
        taker.LoseLife(Soldier::Damage() * engine::frameTime());
        return engine::frameTime() > 0;
    }

    engine::Ref<IChannelDamageTaker> arkonChannel;
    double channelTimeBegin = 0;
};

}  // namespace arkon
