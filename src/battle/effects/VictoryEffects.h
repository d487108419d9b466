#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace arkon {

/// The fireworks over a won battle.
class VictoryEffects : public engine::Component {
public:
    static inline engine::Ref<VictoryEffects> instance;

    glm::vec3 baseFireworksPos{0};
    std::vector<engine::Ref<engine::Template>> fireworks;

    void onCreate() override { instance = this; }

    /// Sets off each firework once in the next four seconds, somewhere across the field.
    void ShowFireworks();
};

}  // namespace arkon
