#pragma once

#include <glm/glm.hpp>

#include "engine/render/ScreenLayer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Every canvas is this many units high and as wide as the screen's shape makes it.
inline constexpr float kCanvasHeight = 1242;

/// The root of a tree of screen elements, which are drawn parents first and siblings in their order.
/// Its object covers the screen, so it must not lie under a moved or scaled one, nor under another canvas.
class Canvas : public Component, public ScreenLayer {
public:
    /// Gives `object` a canvas and a rectangle the size of the screen.
    static Canvas& addTo(SceneObject& object, float order);

    float order = 0;           ///< Higher is drawn later and touched first; it ranks with the depths of cameras.
    bool takesTouches = true;  ///< While off, fingers pass through the whole canvas.

    float depth() const override { return order; }
    void paint(Painter& painter) override;
    void onEnable() override;
    void onDisable() override;
};

/// Whether a screen point, in pixels from the bottom-left corner, lies on an element that blocks touches.
bool isOverCanvas(glm::vec2 screenPoint);
/// The same for a finger, as of before this frame's taps: a button that hides itself still keeps its tap.
bool isFingerOverCanvas(int fingerId);

}  // namespace engine
