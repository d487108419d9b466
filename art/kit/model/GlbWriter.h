#pragma once

#include <filesystem>

#include "kit/model/Model.h"

namespace art::model {

/// Writes binary glTF 2.0 in the game's own axes. Vertex colours hold sRGB values, with 1 - glow as their alpha;
/// a clip's extras say whether it loops. Every clip drives everything that any clip of the model moves, so that
/// switching clips leaves nothing behind.
void writeGlb(const Model& model, const std::filesystem::path& file);

}  // namespace art::model
