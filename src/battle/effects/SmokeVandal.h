/*
 * Attaches a puff to a unit, places it, and schedules its destruction.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// The puff under a falling unit.
class SmokeVandal : public engine::Component {
public:
    void ShowSmoke(engine::SceneObject& parent) { ShowSmoke(parent, parent.position()); }
    void ShowSmoke(engine::SceneObject& parent, glm::vec3 position) {
        object().setParent(parent);
        // Set after the parent, so the requested point holds however the attachment moved the
        // puff.
        object().setPosition(position);
        object().destroy(kSeconds);
    }

private:
    static constexpr float kSeconds = 3;
};

}  // namespace arkon
