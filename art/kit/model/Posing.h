#pragma once

#include <vector>

#include "kit/model/Model.h"

namespace art::model {

/// A node's transform in its parent's frame.
struct Placement {
    vec3 position;
    glm::quat rotation;
    vec3 scale{1};
};

/// Every node's placement in a pose, with the limbs bent to reach their goals.
std::vector<Placement> place(const Model& model, const Pose& pose);

/// The whole model in a pose, as one shape.
Shape posed(const Model& model, const Pose& pose);

}  // namespace art::model
