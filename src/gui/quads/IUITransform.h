#pragma once

#include "engine/math/Math.h"

namespace engine {
class SceneObject;
}

namespace arkon {

/// The placement of a screen element, in screen pixels with y counted from the top edge.
class IUITransform {
public:
    virtual ~IUITransform() = default;

    /// The element's centre.
    virtual glm::vec2 ScreenPosition() const = 0;
    virtual void SetScreenPosition(glm::vec2 value) = 0;
    virtual engine::SceneObject& Transform3D() const = 0;
    /// Euler degrees, on top of facing the camera.
    virtual glm::vec3 Rotation3d() const = 0;
    virtual void SetRotation3d(glm::vec3 value) = 0;
    /// Its x and y are the centre.
    virtual engine::Rect ScreenRect() const = 0;
    virtual void SetScreenRect(engine::Rect value) = 0;
    /// Placed without the device's width remap.
    virtual bool ForcePosition() const = 0;
    virtual void SetForcePosition(bool value) = 0;
    virtual float Width() const = 0;
    virtual void SetWidth(float value) = 0;
    virtual float Height() const = 0;
    virtual void SetHeight(float value) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool value) = 0;
    /// Distance from the UI camera; the smaller is in front.
    virtual float Z() const = 0;
    virtual void SetZ(float value) = 0;
    /// Destroys the element.
    virtual void Remove() = 0;
};

}  // namespace arkon
