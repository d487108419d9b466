#pragma once

#include "battle/damage/DamageInterfaces.h"
#include "specials/items/LightningView.h"

namespace arkon {

class AiControll;

/// A bolt of the electro wall. One that is given an enemy drains it until it dies; the others only show.
class ElectrowallLightning : public LightningView, public IChannelDamageDealer {
public:
    void SetView() { weapon = false; }
    void SetAi(const engine::Ref<AiControll>& ai);
    const engine::Ref<AiControll>& TargetAi() const { return targetAi; }
    void CreateSparks();

    void onUpdate() override;
    void DoDamage() override;

    glm::vec3 Position() const override { return object().position(); }
    void MakeChannelDamage(IChannelDamageTaker& taker) override;
    void StopChannelDamage(IChannelDamageTaker& /*taker*/, float /*channelTime*/) override {}
    float ChannelTime() const override { return 1; }

private:
    engine::Ref<AiControll> targetAi;
    bool weapon = false;
};

}  // namespace arkon
