#pragma once

#include "gui/quads/GUIPlaneController.h"

namespace arkon {

/// A quad that is only as opaque as a second texture.
class UIPlaneMask : public GUIPlaneController {
public:
    static UIPlaneMask& Create(engine::Rect createRect, const TexturePtr& bg, const TexturePtr& mask,
                               bool force = false);

    TexturePtr Mask2D() const;
    void SetMask2D(const TexturePtr& value);
};

}  // namespace arkon
