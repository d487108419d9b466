#pragma once

#include "battle/damage/DamageParent.h"

namespace arkon {

class LightningNew;

/// A special's bolt, drawn from its object to wherever it was last shot.
class LightningView : public SpecialDamageParent {
public:
    engine::Ref<LightningNew> ln;

    void onStart() override;
    void ShootToTarget(glm::vec3 point) override;
};

}  // namespace arkon
