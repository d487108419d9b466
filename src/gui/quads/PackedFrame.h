#pragma once

#include <array>
#include <string>

#include "engine/math/Math.h"

namespace arkon {

/// The texture coordinates of a quad's top left, top right, bottom right and bottom left corners.
using CornerUVs = std::array<glm::vec2, 4>;

/// One picture of an atlas.
struct PackedFrame {
    std::string name;
    engine::Rect frame;  ///< Pixels from the atlas's top left corner.
    bool rotated = false;
    glm::vec2 atlasSize;
};

}  // namespace arkon
