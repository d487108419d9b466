#pragma once

#include "battle/damage/DamageInterfaces.h"
#include "specials/items/LightningView.h"

namespace arkon {

class AiControll;

/// A bolt of the storm. It pins one enemy from the tower, and kills it when the storm ends.
class ArkonStormLightning : public LightningView, public IDamageDealer {
public:
    void SetAi(const engine::Ref<AiControll>& ai);
    void CreateSparks(const engine::SceneObject& effect);

    void onUpdate() override;
    void DoDamage() override;

    glm::vec3 Position() const override { return object().position(); }
    void MakeDamage(IDamageTaker& taker) override;

private:
    engine::Ref<AiControll> targetAi;
};

}  // namespace arkon
