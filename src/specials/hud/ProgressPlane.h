#pragma once

#include <memory>

#include "engine/scene/Ref.h"

namespace engine {
class Texture;
}

namespace arkon {

class GUIPlaneController;

/// A bar of quads at the screen's left edge. Its picture is ten frames, one above the other, the fullest on top.
class ProgressPlane {
public:
    using Picture = std::shared_ptr<engine::Texture>;

    /// `height` is the y of its middle, in pixels from the top. Only `iconTex` may be null.
    ProgressPlane(const Picture& bgTex, const Picture& bgProgressTex, const Picture& bar, const Picture& iconTex,
                  float height);

    void SetVal(float val, float max) const;
    /// The texture offset of the frame for `v` of `vMax`; -1, which is off the picture, for nothing.
    static float GetOffSet(float v, float vMax, float frames);
    void Visible(bool vis) const;
    void RemoveSelf() const;

private:
    engine::Ref<GUIPlaneController> back, icon, bgProgress, progressBar;
};

}  // namespace arkon
