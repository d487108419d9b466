#pragma once

#include <vector>

#include "core/audio/AudioSourceRK.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

/// A jet pack that has lost its owner. It corkscrews away until it burns out or meets the ground.
class JetPackScript : public engine::Component {
public:
    enum Sound { Flight, Blast };

    float timeFreq = 1;  ///< Seconds between changes of spin.
    float speed = 20;    ///< Along its own +y.
    float lifeTime = 3;  ///< Seconds left.
    engine::Ref<engine::Template> explosionPreFab;
    std::vector<AudioClip> clips;  ///< By Sound; it may be short.

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void Rotate();
    void Explode(glm::vec3 place);

    glm::vec3 angle{0};  ///< Degrees a second.
};

}  // namespace arkon
