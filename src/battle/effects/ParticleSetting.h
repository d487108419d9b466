#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace arkon {

/// Particle systems that are switched together.
class ParticleSetting : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> ps;

    /// From the start, even if they are playing.
    void Play();
    void Stop();
};

}  // namespace arkon
