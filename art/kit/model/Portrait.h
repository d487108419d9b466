#pragma once

#include <string_view>
#include <vector>

#include "kit/Oven.h"
#include "kit/model/Shape.h"

namespace art::model {

/// How a shape is seen in a portrait. The camera is orthographic and the shape fills the picture.
struct Sitting {
    int size = 256;    ///< Pixels each way.
    float yaw = 35;    ///< 0 is face on; 90 shows the side that lies toward +x.
    float pitch = 16;  ///< Degrees above the horizon.
};

/// Writes a lit, outlined picture of a shape on a clear ground, as a .png file at a resource path.
void savePortrait(const Oven& oven, std::string_view resourcePath, const Shape& shape, const Sitting& sitting = {});

}  // namespace art::model
