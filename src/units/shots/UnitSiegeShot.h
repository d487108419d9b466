#pragma once

#include "units/shots/EnemyShot.h"

namespace engine {
class ParticleSystem;
}

namespace arkon {

/// A shell that flies level to the wall straight ahead of it. Its one sound is the impact.
class UnitSiegeShot : public EnemyShot {
public:
    engine::Ref<engine::Template> iskres;  ///< The impact.
    float speed = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> trails;

    /// Whatever the point, it makes for the wall.
    void ShootToTarget(glm::vec3 point) override;
    void DoDamage() override;

    void onUpdate() override;
};

}  // namespace arkon
