/*
 * Starts the canvases' frame and finds which element a screen point touches.
 */
#include "engine/canvas/CanvasSystem.h"

#include <limits>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/ElementWalk.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void CanvasSystem::beginFrame() {
    atlas.makeRoom();
    overlay.clear();
    // Touches go out last, so whatever their handlers draw on the overlay isn't cleared with the
    // old frame.
    router.route();
}

Ref<SceneObject> CanvasSystem::hit(glm::vec2 screenPoint) {
    Ref<SceneObject> topmost;
    float topOrder = std::numeric_limits<float>::lowest();
    running.forEach([&](const Canvas& canvas) {
        // `topOrder` rises only on a hit, so a canvas of order 5 with nothing at the point doesn't
        // hide one of order 3. Of equal orders, the later visited wins.
        if (!canvas.takesTouches || canvas.order < topOrder) return;
        walkElements(canvas.object(), [&](const Element& element, const CanvasRect& rect, const Inherited& inherited) {
            if (!element.blocksTouches || !inherited.touchable || !rect.containsScreenPoint(screenPoint)) return;
            if (inherited.clip && !inherited.clip->contains(screenPoint)) return;
            // Later elements are drawn over earlier ones, so each further hit replaces the last.
            topmost = element.object();
            topOrder = canvas.order;
        });
    });
    return topmost;
}

float CanvasSystem::pixelsPerUnit() const {
    return screenSize_.y / kCanvasHeight;
}

}  // namespace engine
