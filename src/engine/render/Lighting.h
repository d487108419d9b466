#pragma once

#include <array>

#include "engine/render/Camera.h"

namespace engine {

/// The light that falls on what one camera sees.
struct Lighting {
    static constexpr int kMaxLamps = 4;

    /// The first key light on the camera's layers, and the strongest lamps whose light reaches its view.
    static Lighting of(const Camera& camera);

    Ambience ambience;
    glm::vec3 key;
    glm::vec3 towardsKey{0, 1, 0};
    int lampCount = 0;
    std::array<glm::vec4, kMaxLamps> lampPlaces;  ///< Position and 1 / range.
    std::array<glm::vec4, kMaxLamps> lampLights;
};

}  // namespace engine
