#pragma once

#include "engine/math/Math.h"

namespace arkon {

/// A place to touch, in screen pixels. Unlike an element's rectangle, its x and y are the top left corner.
class Area {
public:
    Area() = default;
    Area(engine::Rect rect, int index) : area(rect), idx(index) {}

    engine::Rect AreaRect() const { return area; }
    /// Takes the rectangle enlarged about its centre by ScaleArea.
    void SetAreaRect(engine::Rect value);
    float ScaleArea() const { return scaleArea; }
    /// Enlarges the present rectangle too, however much it was enlarged before.
    void SetScaleArea(float value);
    /// What the element's callbacks get.
    int Index() const { return idx; }
    void SetIndex(int value) { idx = value; }

    /// The edges are outside.
    bool Check(glm::vec2 pos) const;

    bool operator==(const Area&) const = default;

private:
    engine::Rect area;
    float scaleArea = 1;
    int idx = 0;
};

}  // namespace arkon
