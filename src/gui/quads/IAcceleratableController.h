#pragma once

#include <glm/glm.hpp>

namespace arkon {

/// Tells tilting elements how far to drift.
class IAcceleratableController {
public:
    virtual ~IAcceleratableController() = default;

    /// Pixels for one g of tilt along each axis.
    virtual glm::vec2 Border() const = 0;
    virtual void SetBorder(glm::vec2 value) = 0;
    /// The weight of the distance from the screen's centre.
    virtual float DistanseOffset() const = 0;
    virtual void SetDistanseOffset(float value) = 0;
    /// The factor for each unit of depth.
    virtual float DistanseZ() const = 0;
    virtual void SetDistanseZ(float value) = 0;
    /// The weight of the tilt.
    virtual float DistanseAngle() const = 0;
    virtual void SetDistanseAngle(float value) = 0;
    /// The weight of the tilt times the distance from the centre.
    virtual float DistanseOffsetAngle() const = 0;
    virtual void SetDistanseOffsetAngle(float value) = 0;
    /// The share of the way to its target that an element covers in a second.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float value) = 0;
};

}  // namespace arkon
