/*
 * Sets up a screen-sized canvas, paints its elements and answers whether a point or finger is on
 * one. While enabled, a canvas is registered twice: with the canvas system for touches and with
 * the screen layers for drawing.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Brush.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/ElementWalk.h"
#include "engine/render/Drawables.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Canvas& Canvas::addTo(SceneObject& object, float order) {
    const CanvasSystem& system = canvases();
    object.setLocalPosition({system.screenSize() / 2.0f, 0});
    object.setLocalScale(system.pixelsPerUnit());
    // The scale turns units into pixels, so the size is divided by it. A screen of 1104 by 621
    // pixels has 0.5 pixels per unit and a rectangle of 2208 by 1242 units.
    object.add<CanvasRect>().setOwnSize(system.screenSize() / system.pixelsPerUnit());
    auto& canvas = object.add<Canvas>();
    canvas.order = order;
    return canvas;
}

void Canvas::paint(Painter& painter) {
    walkElements(object(), [&](const Element& element, const CanvasRect& /*rect*/, const Inherited& inherited) {
        // Skips painting alone; CanvasSystem::hit() doesn't look at the tint, so invisible
        // elements still block touches.
        if (inherited.tint.a <= 0) return;
        painter.setClip(inherited.clip);
        Brush brush(painter, element.object().worldMatrix(), canvases().pixelsPerUnit(), inherited.tint);
        element.paint(brush);
    });
    // Keeps the last element's clip from cutting whatever the painter draws next.
    painter.setClip(std::nullopt);
}

void Canvas::onEnable() {
    canvases().add(*this);
    drawables().screenLayers.add(*this);
}

void Canvas::onDisable() {
    canvases().remove(*this);
    drawables().screenLayers.remove(*this);
}

bool isOverCanvas(glm::vec2 screenPoint) {
    return static_cast<bool>(canvases().hit(screenPoint));
}

bool isFingerOverCanvas(int fingerId) {
    return canvases().pointers().isOverCanvas(fingerId);
}

}  // namespace engine
