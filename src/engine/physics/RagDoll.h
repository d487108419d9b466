#pragma once

#include <span>
#include <string_view>

#include "engine/physics/Joint.h"

namespace engine {

/// One rigid piece of a rag doll: a capsule that starts at a bone. Lengths and directions are in the frame of the
/// doll's root, with the model in its resting pose.
struct RagDollLimb {
    std::string_view bone;
    std::string_view toward;  ///< The bone at which it ends; when empty, it ends `reach` from its start.
    glm::vec3 reach{0};
    float radius = 1;
    float weight = 1;                                ///< Its share of the doll's mass, relative to the other limbs'.
    JointLimits limits = JointLimits::ball(45, 20);  ///< A hinge turns about the root's right, a ball about the limb.
};

/// Makes a rag doll of the bones under `root`; list parents before their children. The first limb's Body goes on
/// `root` itself, so the root follows the doll, takes its pushes and hears that limb's contacts. Every other limb is
/// jointed to the nearest one above it. A doll's limbs don't collide with each other.
void fitRagDoll(SceneObject& root, std::span<const RagDollLimb> limbs, float mass);

/// Gives every limb of the doll under `root` the same velocity, in units per second.
void launchRagDoll(SceneObject& root, glm::vec3 velocity);

}  // namespace engine
