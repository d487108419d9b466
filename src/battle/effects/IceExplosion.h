#pragma once

#include <functional>
#include <vector>

#include "core/audio/AudioSourceRK.h"

namespace engine {
class ClipPlayer;
class Renderer;
}  // namespace engine

namespace arkon {

/// Ice that can melt away, once, in a second.
class MeltingIce : public engine::Component {
public:
    float alpha = 1;
    float alphaDif = 0.05f;  ///< Both the opacity lost in each step and the seconds between steps.

protected:
    void Melt(engine::Ref<engine::Renderer> renderer, std::function<void()> whenMelted);

private:
    bool phase = false;
};

/// The block round a frozen unit. It breaks with a sound, unless it has melted.
class IceExplosion : public MeltingIce {
public:
    engine::Ref<engine::Renderer> iceRenderer;
    engine::Ref<engine::ClipPlayer> iceAni;
    engine::Ref<engine::Template> iceParticles;
    std::vector<AudioClip> audioClips;

    /// Melts the block and then calls `endPhase`, unless the block is destroyed first. A second call does nothing.
    void Phase(std::function<void()> endPhase);
    /// Throws the shards, once.
    void Explode();

    void onStart() override;
    void onDestroy() override;

private:
    bool play = true;
    bool isExploded = false;
};

/// A shard that clinks on the ground.
class IcePart : public MeltingIce {
public:
    AudioClip audioClip;

    /// Melts the shard, calls `endPhase` and destroys the object. A second call does nothing.
    void Phase(std::function<void()> endPhase);

    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace arkon
