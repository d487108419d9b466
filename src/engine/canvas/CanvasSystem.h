#pragma once

#include "engine/canvas/ImmediateLayer.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/scene/ActiveList.h"

namespace engine {

class Canvas;

/// The running canvases and what they share. Game code reaches it through Canvas and its elements.
class CanvasSystem {
public:
    explicit CanvasSystem(glm::vec2 screenSize) : screenSize_(screenSize) {}

    /// Forgets the last frame's immediate-mode drawing and hands out this frame's touches.
    void beginFrame();

    /// The object of the topmost element that blocks touches at a screen point.
    Ref<SceneObject> hit(glm::vec2 screenPoint);

    void add(Canvas& canvas) { running.add(canvas); }
    void remove(const Canvas& canvas) { running.remove(canvas); }

    glm::vec2 screenSize() const { return screenSize_; }
    float pixelsPerUnit() const;
    const PointerRouter& pointers() const { return router; }
    GlyphAtlas& glyphs() { return atlas; }
    ImmediateLayer& immediateLayer() { return overlay; }

private:
    glm::vec2 screenSize_;
    ActiveList<Canvas> running;
    PointerRouter router;
    GlyphAtlas atlas;
    ImmediateLayer overlay;
};

CanvasSystem& canvases();

}  // namespace engine
