#pragma once

#include <cmath>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace arkon {

/// The base of a component that lays quads out in a rectangle.
class UIControllerParent : public engine::Component {
public:
    engine::Rect parentRect;
    bool show = false;

    bool Show() const { return show; }
    virtual void Load(engine::Rect /*rect*/) {}

    /// The texture offset of the one among a sheet's `frames` that shows `val` out of `valmax`; -1 for nothing.
    static float OffSet(float val, float valmax, int frames) {
        const auto count = static_cast<float>(frames);
        if (valmax == 0) return -1;
        if (val >= valmax) return 1 - 1 / count;
        return val <= 0 ? -1 : std::trunc(val / valmax * count) / count;
    }
};

}  // namespace arkon
