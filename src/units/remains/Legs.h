#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class CharacterMover;
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

namespace arkon {

class RagDollScript;

/// Legs that run on for a while without their owner, and then collapse.
class Legs : public engine::Component {
public:
    engine::Ref<RagDollScript> ragdoll;  ///< A hidden child.
    engine::Ref<engine::ClipPlayer> animationLegs;
    engine::Ref<engine::CharacterMover> cc;
    engine::Ref<engine::ParticleSystem> blood;
    float ragDollRunTime = 0;  ///< Seconds.
    float speed = 0;

    void onUpdate() override;

    /// Unless they `run`, they collapse at once.
    void Show(bool run);

private:
    void Collapse();

    bool stateRun = false;
};

}  // namespace arkon
