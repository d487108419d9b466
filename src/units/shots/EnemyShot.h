#pragma once

#include "battle/damage/DamageParent.h"

namespace arkon {

/// Something that an enemy fires, and that hurts the tower when it arrives.
class EnemyShot : public DamageParent, public IDamageDealer {
public:
    engine::Ref<IDamageTaker> taker;

    glm::vec3 Position() const override { return object().position(); }
    void MakeDamage(IDamageTaker& victim) override;

protected:
    /// Makes the part of the tower that is nearest in x the taker, and answers it.
    IDamageTaker& FindTaker();
    /// Once, at the units' volume. A clip that it lacks is skipped.
    engine::Ref<AudioSourceRK> PlayClip(std::size_t index) const;
};

}  // namespace arkon
