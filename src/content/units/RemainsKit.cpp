/*
 * Supplies the parts that units and remains have in common: inactive children, walking capsules,
 * hidden rag dolls and bodies that fly away. The doll and the fly-away body are both built on a
 * dormant child, so they stay out of sight until something activates them. Both end with
 * markAsRemains, which has to follow the adding of the model because it sets the layer of the
 * whole tree.
 */
#include "content/units/RemainsKit.h"

#include "battle/level/EndsWithBattle.h"
#include "core/Layers.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "units/remains/RagDollScript.h"
#include "units/remains/UnitVandalFlyAway.h"

namespace arkon::content {

using namespace engine;

namespace {

/// A capsule reaches this far below the feet, so that what rests on the ground is never taken to be under it.
constexpr float kSole = 0.5f;
const glm::vec3 kTrunk{0, 17, 0};
constexpr float kDollMass = 20;

// With these the body skids some 130 units.
constexpr float kFlyAwayMass = 11;
constexpr float kFlyAwayDrag = 2.4f;
constexpr float kFlyAwaySeconds = 2.5f;

}  // namespace

SceneObject& addDormant(SceneObject& parent, std::string name, glm::vec3 position) {
    SceneObject& child = parent.addChild(std::move(name), position);
    child.setActive(false);
    return child;
}

CharacterMover& addWalker(SceneObject& root, float radius, float height) {
    auto& capsule = root.add<CharacterMover>();
    capsule.radius = radius;
    capsule.height = height;
    // A height of 22 and a radius of 7 put the centre at 11 - 0.5 = 10.5, so the capsule runs from
    // -0.5 to 21.5. The radius takes over when the height is less than twice as much, as a capsule
    // can't be lower than its sphere.
    capsule.center = kUp * (glm::max(height / 2, radius) - kSole);
    return capsule;
}

RagDollScript& addHiddenRagDoll(SceneObject& parent, std::string_view model, RagDollCut cut) {
    SceneObject& root = addDormant(parent, "RagDoll", kTrunk);
    SceneObject& figure = addModel(root, model);
    // Undoes the root's offset: the origin is 17 up in the trunk, yet the feet stay at the
    // parent's origin.
    figure.setLocalPosition(-kTrunk);
    addHumanoidRagDoll(root, kDollMass, cut);

    auto& doll = root.add<RagDollScript>();
    doll.rotate = false;
    doll.rnd = figure.getInTree<Renderer>();
    markAsRemains(root);
    return doll;
}

UnitVandalFlyAway& addFlyAwayBody(SceneObject& parent, std::string_view model) {
    SceneObject& root = addDormant(parent, "FlyAway");
    addModel(root, model).get<ClipPlayer>()->defaultClip = "fallBack1";

    auto& body = root.add<Body>();
    body.mass = kFlyAwayMass;
    body.drag = kFlyAwayDrag;
    // Without gravity or collisions, drag alone brings the body to rest.
    body.hasGravity = false;
    body.collides = false;

    auto& view = root.add<UnitVandalFlyAway>();
    view.time = kFlyAwaySeconds;
    markAsRemains(root);
    return view;
}

void markAsRemains(SceneObject& root) {
    root.add<EndsWithBattle>();
    root.setLayerOfTree(layers::kRemains);
}

}  // namespace arkon::content
