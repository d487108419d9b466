#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/Element.h"
#include "engine/canvas/Sprite.h"

namespace engine {

class Material;

/// A piece of a texture and the rectangle that it covers. Both have y up.
struct Patch {
    Rect area;
    Rect source{0, 0, 1, 1};  ///< Shares of the texture.
};

/// Shows a sprite, multiplied by the colour. Without a sprite it shows nothing, unless it is Solid.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,  ///< Nine-sliced where the sprite has a border.
        Contain,  ///< As large as fits, keeping its shape.
        Cover,    ///< Fills the rectangle, keeping its shape; the rest is cut off.
        Solid,    ///< Plain colour.
    };

    Sprite sprite;
    std::shared_ptr<Material> material;  ///< Null for the normal look.
    Fit fit = Fit::Stretch;
    float borderScale = 1;

    /// The share that shows, growing from the side `fillFrom`. A nine-sliced sprite keeps both its ends.
    float fill = 1;
    Anchor fillFrom = Anchor::Left;

    std::vector<Patch> patches() const;
    void paint(Brush& brush) const override;
};

}  // namespace engine
