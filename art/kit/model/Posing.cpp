/*
 * Turns a pose into a transform for each node, and from those into one shape. place() first sets
 * the nodes from their rest offsets and changes, then bends the limbs with two-bone inverse
 * kinematics, overwriting the rotations of their joints. Bending has to come second because it
 * reads where the trunk and the anchor ended up. Placements are relative to the parent, so model
 * space is reached by walking up the tree.
 */
#include "kit/model/Posing.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace art::model {
namespace {

// Multiplies the transforms from the root down to the node; a point is scaled, then rotated, then
// moved at each level.
glm::mat4 toModelSpace(const Model& model, const std::vector<Placement>& placements, int node) {
    if (node == Model::kNoParent) return glm::identity<glm::mat4>();
    const Placement& own = placements[node];
    return toModelSpace(model, placements, model.nodes()[node].parent) * glm::translate(glm::mat4(1), own.position) *
           glm::scale(glm::mat4_cast(own.rotation), own.scale);
}

// Composes rotations alone, so that scales along the way can't distort the result.
glm::quat rotationInModel(const Model& model, const std::vector<Placement>& placements, int node) {
    if (node == Model::kNoParent) return {1, 0, 0, 0};
    return rotationInModel(model, placements, model.nodes()[node].parent) * placements[node].rotation;
}

/// The way the middle joint of a limb sticks out when the limb points along `direction`.
vec3 foldDirection(const Limb& limb, vec3 direction) {
    // When the limb points along kRight, the cross product is zero and the projection below
    // removes the splay, so the small z term is left to choose a direction.
    const vec3 wish = limb.fold * glm::cross(direction, kRight) + limb.splay * kRight + vec3(0, 0, 0.01f * limb.fold);
    // Taking out the part along the limb makes the result perpendicular to it, which the right
    // triangle in bend() relies on.
    return glm::normalize(wish - direction * glm::dot(wish, direction));
}

/// The frame of a bone that points along `bone` and swings about `hinge`.
glm::quat boneFrame(vec3 bone, vec3 hinge) {
    // With a hinge perpendicular to the bone, x comes out as the hinge itself, so two such frames
    // differ by exactly the swing between them.
    const vec3 y = glm::normalize(bone);
    const vec3 z = glm::normalize(glm::cross(hinge, y));
    return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

// Finds the chain by walking up from the end, so the end needs two ancestors, upper and lower. The
// trunk may be missing, which makes its frame model space.
void bend(const Model& model, const Limb& limb, const Pose::Change& goal, std::vector<Placement>& placements) {
    const int end = model.indexOf(limb.end);
    const int lower = model.nodes()[end].parent;
    const int upper = model.nodes()[lower].parent;
    const int trunk = model.nodes()[upper].parent;
    const int anchor = limb.anchor.empty() ? Model::kNoParent : model.indexOf(limb.anchor);

    // Everything below is in the trunk's frame, measured from the limb's root.
    const vec3 anchorPivot = anchor == Model::kNoParent ? vec3(0) : model.nodes()[anchor].pivot;
    const glm::mat4 fromAnchor =
        glm::inverse(toModelSpace(model, placements, trunk)) * toModelSpace(model, placements, anchor);
    // The end's rest position is taken relative to the anchor and carried along by it. goal.move
    // therefore counts in the anchor's frame.
    const vec3 target = vec3(fromAnchor * glm::vec4(model.nodes()[end].pivot - anchorPivot + goal.move, 1)) -
                        placements[upper].position;

    const vec3 upperBone = model.restOffset(lower);
    const vec3 lowerBone = model.restOffset(end);
    const float a = glm::length(upperBone);
    const float b = glm::length(lowerBone);
    // Keeps the triangle possible: bones of 3 and 2 allow 1.2 to 5. The extra tenth stops equal
    // bones from folding to a distance of 0, which is divided by below.
    const float distance = std::clamp(glm::length(target), std::abs(a - b) + 0.1f * b, a + b);
    const vec3 direction = glm::normalize(target);
    const vec3 fold = foldDirection(limb, direction);
    // The law of cosines gives the joint's foot on the line to the target. With bones of 5 and a
    // distance of 6 it lies 3 along, and the joint sticks out by 4.
    const float along = (a * a - b * b + distance * distance) / (2 * distance);
    const vec3 joint = direction * along + fold * std::sqrt(std::max(a * a - along * along, 0.f));

    const vec3 restDirection = glm::normalize(upperBone + lowerBone);
    // The rest hinge follows the same rule as the posed one, so a limb whose target is its rest
    // position gets no needless twist.
    const vec3 restHinge = glm::cross(restDirection, foldDirection(limb, restDirection));
    const vec3 hinge = glm::cross(direction, fold);
    const glm::quat upperTurn = boneFrame(joint, hinge) * glm::inverse(boneFrame(upperBone, restHinge));
    const glm::quat lowerTurn =
        boneFrame(direction * distance - joint, hinge) * glm::inverse(boneFrame(lowerBone, restHinge));
    // The end takes its orientation from the anchor and the goal, not from the bones, so it stays
    // level with the anchor while the limb swings.
    const glm::quat endTurn = glm::inverse(rotationInModel(model, placements, trunk)) *
                              rotationInModel(model, placements, anchor) * rotation(goal.turn);

    placements[upper].rotation = upperTurn;
    // The turns above are in the trunk's frame; undoing the parent's turn makes them local.
    placements[lower].rotation = glm::inverse(upperTurn) * lowerTurn;
    placements[end].rotation = glm::inverse(lowerTurn) * endTurn;
    // place() had added goal.move here, but the target already accounts for it.
    placements[end].position = lowerBone;
}

}  // namespace

std::vector<Placement> place(const Model& model, const Pose& pose) {
    std::vector<Placement> placements;
    for (int node = 0; node < std::ssize(model.nodes()); ++node) {
        const Pose::Change change = pose.of(model.nodes()[node].name);
        placements.push_back({model.restOffset(node) + change.move, rotation(change.turn), change.growth + 1.f});
    }
    // Limbs bend in list order, so one anchored to a node of an earlier limb sees that node
    // already bent.
    for (const Limb& limb : model.limbs()) bend(model, limb, pose.of(limb.end), placements);
    return placements;
}

Shape posed(const Model& model, const Pose& pose) {
    const std::vector<Placement> placements = place(model, pose);
    Shape whole;
    for (int i = 0; i < std::ssize(model.nodes()); ++i) {
        const Model::Node& node = model.nodes()[i];
        // Node shapes are stored at their rest position in the model, so the pivot is moved to the
        // origin before the transform applies.
        whole += node.shape.transformed(glm::translate(toModelSpace(model, placements, i), -node.pivot));
    }
    return whole;
}

}  // namespace art::model
