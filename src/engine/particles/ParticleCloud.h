#pragma once

#include <span>
#include <vector>

#include "engine/particles/ParticleSettings.h"

namespace engine {

class Batch;
struct View;

/// An emitter's pose in the world.
struct EmitterPose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float scale = 1;
};

/// Lengths are world units. A local particle is placed and aimed from its emitter, along the emitter's axes.
struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float age = 0;
    float life;
    float quirk;  ///< 0..1; picks its picture and the phase of its sway.
};

/// The living particles of one system: their birth, flight and picture.
class ParticleCloud {
public:
    /// Births beyond this many are dropped.
    static constexpr std::size_t kCapacity = 1000;

    /// Adds a particle that was born `age` seconds ago.
    void spawn(const ParticleSettings& settings, const EmitterPose& emitter, float age);
    void advance(const ParticleSettings& settings, const EmitterPose& emitter, float seconds);
    void clear() { particles_.clear(); }

    /// One quad for each particle, the youngest on top.
    void append(Batch& batch, const View& view, const ParticleSettings& settings, const EmitterPose& emitter) const;

    std::span<const Particle> particles() const { return particles_; }

private:
    /// 0..1, and well away from the last few answers: pure chance would leave clumps and holes in a small burst.
    float nextTurn();

    std::vector<Particle> particles_;
    std::optional<float> lastTurn;
};

}  // namespace engine
