#pragma once

#include "engine/Resettable.h"

namespace engine {

/// How many times each side of a picture from a file is halved for drawing. A picture keeps the limit under which it
/// was first drawn. Pictures made in memory, such as the glyphs, are always drawn in full.
inline Resettable<int> textureLimit;

}  // namespace engine
