#pragma once

#include <vector>

#include "kit/model/Model.h"

namespace art::model {

/// The shapes with their colours darkened wherever they hide the sky from themselves or from each other.
std::vector<Shape> shadeTogether(const std::vector<Shape>& shapes, const Occlusion& occlusion);

/// Equal for corners that can share one vertex.
std::array<int, 8> vertexKey(const Corner& corner);

}  // namespace art::model
