#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// The aircraft that seems to drop an air strike's shell. It flies straight along its own z, and only shows.
class Bomber : public engine::Component {
public:
    float altitude = 140;
    float speed = 850;  ///< Units a second.

    /// Takes up the place from which it passes over `point` in `seconds`, and is gone once it is well past it.
    void CrossOver(glm::vec3 point, float seconds);
    void onUpdate() override;
};

}  // namespace arkon
