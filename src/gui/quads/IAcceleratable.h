#pragma once

#include "engine/scene/Ref.h"
#include "gui/quads/IAcceleratableController.h"

namespace arkon {

/// A screen element that drifts with the device's tilt. Positions are in screen pixels.
class IAcceleratable {
public:
    virtual ~IAcceleratable() = default;

    /// Where it is heading.
    virtual glm::vec2 ScreenTo() const = 0;
    virtual void SetScreenTo(glm::vec2 value) = 0;
    /// Where it rests.
    virtual glm::vec2 StartPosition() const = 0;
    virtual void SetStartPosition(glm::vec2 value) = 0;
    virtual engine::Ref<IAcceleratableController> Controller() const = 0;
    virtual void SetController(const engine::Ref<IAcceleratableController>& value) = 0;

    /// One frame's drift for a tilt in g.
    virtual void OnAccelerate(glm::vec2 accel) = 0;
};

}  // namespace arkon
