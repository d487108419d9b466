#pragma once

#include "units/remains/JointLife.h"

namespace arkon {

/// A pooled splat, played by the ParticleSetting on it or below it. It stays out until its pool hands it out again.
class BloodExplosion : public JointLife {
public:
    void Activate(glm::vec3 position) override;
    void DeActivate() override;
};

/// A pooled flying part with a trail, which stays unseen until something enables it.
class BloodParticles : public JointLife {
public:
    void onCreate() override;
    void Activate(glm::vec3 position) override;
};

}  // namespace arkon
