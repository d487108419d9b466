#pragma once

#include <glm/glm.hpp>

namespace arkon {

/// A screen element that drifts with the device's tilt.
class IAcceleratable {
public:
    virtual ~IAcceleratable() = default;

    /// Where it rests, in screen pixels.
    virtual glm::vec2 StartPosition() const = 0;
    virtual void SetStartPosition(glm::vec2 value) = 0;
};

}  // namespace arkon
