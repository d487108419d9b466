#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Brush;
class CanvasRect;

/// What an object on a canvas takes over from those above it.
struct Inherited {
    Color tint = kWhite;
    std::optional<Rect> clip;  ///< Screen pixels from the bottom-left corner.
    bool touchable = true;
};

/// A component that takes part in drawing or touching a canvas, within its object's CanvasRect.
/// A disabled element does neither.
class Element : public Component {
public:
    /// A finger on the rectangle stops here, however transparent the element is.
    bool blocksTouches = false;

    CanvasRect& canvasRect() const;

    /// Changes what this object's elements and all below it inherit.
    virtual void passDown(Inherited& /*inherited*/) const {}
    virtual void paint(Brush& /*brush*/) const {}
};

/// An element that shows something.
class Graphic : public Element {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setAlpha(float alpha) { color_.a = alpha; }

private:
    Color color_ = kWhite;
};

/// Fades or locks its object and all below it as one.
class ElementGroup : public Element {
public:
    float alpha = 1;
    bool interactable = true;  ///< While off, the buttons below are locked but still block touches.
    bool touchable = true;     ///< While off, fingers pass through.

    void passDown(Inherited& inherited) const override;
};

/// Hides, from eyes and fingers, whatever of its object's tree lies outside its rectangle.
class ClipArea : public Element {
public:
    void passDown(Inherited& inherited) const override;
};

/// For components that answer fingers. A touch goes to the topmost blocking element, and from there up to the nearest
/// object with such components; all of that object's get it.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void onPointerDown() {}
    /// Follows every onPointerDown, also when the finger was lost or began to scroll.
    virtual void onPointerUp() {}
    /// After onPointerUp, when the finger lifted where it came down or elsewhere on the same object.
    virtual void onTap() {}
};

}  // namespace engine
