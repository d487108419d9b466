#include "engine/physics/RagDoll.h"

#include "engine/physics/Collider.h"

namespace engine {
namespace {

// Enough to stop a fallen doll from rolling and twitching, too little to see in flight.
constexpr float kLimbDrag = 0.05f;
constexpr float kLimbAngularDrag = 2;

/// From the limb's start to its end, in the world.
glm::vec3 spanOf(const RagDollLimb& limb, SceneObject& root, const SceneObject& bone) {
    if (limb.toward.empty()) return root.toWorld(limb.reach) - root.position();
    return root.child(limb.toward).position() - bone.position();
}

void addCapsule(SceneObject& bone, glm::vec3 span, float worldRadius) {
    const glm::vec3 end = bone.toLocal(bone.position() + span);
    const float radius = worldRadius / bone.worldScale().x;
    // The caps reach a little past both ends, so that no gap opens at a bent joint.
    addCapsuleCollider(bone, radius, glm::length(end) + radius, end / 2.0f).axis = directionOf(end);
}

}  // namespace

void fitRagDoll(SceneObject& root, std::span<const RagDollLimb> limbs, float mass) {
    float totalWeight = 0;
    for (const RagDollLimb& limb : limbs) totalWeight += limb.weight;

    for (const RagDollLimb& limb : limbs) {
        SceneObject& bone = root.child(limb.bone);
        const glm::vec3 span = spanOf(limb, root, bone);
        addCapsule(bone, span, limb.radius * root.worldScale().x);

        const bool isFirst = &limb == &limbs.front();
        if (!isFirst) {
            const glm::vec3 axis = limb.limits.isHinge() ? root.rotation() * kRight : directionOf(span);
            bone.add<Joint>().connect(*bone.getInParents<Body>(), axis, limb.limits);
        }
        auto& body = (isFirst ? root : bone).add<Body>();
        body.mass = mass * limb.weight / totalWeight;
        body.drag = kLimbDrag;
        body.angularDrag = kLimbAngularDrag;
    }
}

void launchRagDoll(SceneObject& root, glm::vec3 velocity) {
    for (const auto& body : root.getAllInTree<Body>()) body->setVelocity(velocity);
}

}  // namespace engine
