#pragma once

namespace engine {

class Painter;

/// Flat drawing over the whole screen, such as a canvas. It is painted while it is in `drawables().screenLayers`.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;

    /// Layers and cameras are drawn together by rising depth, so a layer can be the backdrop of a camera.
    /// At equal depths the layer is on top.
    virtual float depth() const = 0;

    /// Called only for frames that are drawn: it must change nothing that the game can see.
    virtual void paint(Painter& painter) = 0;
};

}  // namespace engine
