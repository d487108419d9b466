#pragma once

#include "units/remains/JointLife.h"

namespace arkon {

/// A pooled burst, played by the ParticleSetting on it or below it. It stays out until its pool hands it out again.
class ParticleBurst : public JointLife {
public:
    void Activate(glm::vec3 position) override;
    void DeActivate() override;
};

/// A pooled burst of blood, which splats as it shows.
class BloodExplosion : public ParticleBurst {
public:
    void Activate(glm::vec3 position) override;
};

/// A pooled flying part with a trail, which stays unseen until something enables it.
class BloodParticles : public JointLife {
public:
    void onCreate() override;
    void Activate(glm::vec3 position) override;
};

}  // namespace arkon
