/*
 * Builds the wall and the tower models as templates, and adds the tower's wreck and debris
 * straight to a parent. declareFortress ties each path to a builder, which fills the root it is
 * given when the template is built. A builder first adds the model and then finds named children
 * in it, so those names must match the ones in the model.
 */
#include "content/world/Fortress.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/world/ArkonModelLoad.h"
#include "battle/world/WallScript.h"
#include "content/effects/Electric.h"
#include "content/effects/Fire.h"
#include "content/world/Battlefield.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace arkon::content {

using namespace engine;

namespace {

constexpr std::string_view kWallPath = "Wall/PreFabs/WallLevel1";
constexpr int kPosts = 4;
constexpr int kTurrets = 2;
constexpr int kDebrisKinds = 4;
/// Of the shell as modelled. The arcs are as fine as its units are small.
constexpr float kShellModelRadius = 18;

// The zero is part of the text, so level 3 gives "Arkon/TowerLevel03New"; this holds while levels
// have one digit.
std::string towerPath(int level) {
    return fmt::format("Arkon/TowerLevel0{}New", level);
}

/// The shell of arcs that crawl round the core.
Ref<Renderer> addCoreGlow(SceneObject& source, float coreRadius) {
    const auto arcs = Material::make(Shader::Electricity, {}, kPowerColor);
    SceneObject& shell = addModel(source, "Models/World/CoreGlow", arcs);
    // The shell ends up a fifth wider than the core: a core radius of 15 gives 15 / 18 * 1.2 = 1,
    // which leaves the shell at its modelled radius of 18.
    shell.setLocalScale(coreRadius / kShellModelRadius * 1.2f);
    return shell.getInTree<Renderer>();
}

void buildTowerModel(SceneObject& root, int level) {
    SceneObject& model = addModel(root, fmt::format("Models/World/Tower{}", level));
    if (const auto clips = model.get<ClipPlayer>()) clips->defaultClip = "idle";
    // These come after the model, whose own renderer has to be the first: that is the one that wears the skin.
    SceneObject& source = model.child("Source");
    source.setParent(root);
    model.child("SourceCenter").setParent(root);

    auto& tower = root.add<ArkonModelLoad>();
    tower.lightningSource = source;
    // The height of CoreEdge within Source serves as the core's radius.
    tower.glowEffect = addCoreGlow(source, source.child("CoreEdge").localPosition().y);
    tower.lightningSourcePSgroup = source.addChild("Emitters");
    addTowerGlow(*tower.lightningSourcePSgroup);
    tower.auraColors = {kPowerColor, rgb(0x7cc8ff), rgb(0xf060ff), rgb(0xffa028), rgb(0x66ff40)};
}

/// What stops enemies at the wall and at the tower's plinth; or, a little further out, tells them they have arrived.
void addBarrier(SceneObject& root, bool isTrigger) {
    SceneObject& barrier = root.addChild(isTrigger ? "Approach" : "Barrier");
    barrier.setTag(tags::kWall);
    const float margin = isTrigger ? 5 : 0;
    const float height = isTrigger ? 400 : 26;
    const float depth = 100;  // Nothing slips underneath.
    // The box reaches from 100 below the ground to the chosen height: for the barrier it is 126
    // tall and centred at -37, so its top is at 26.
    addBoxCollider(barrier, {900, height + depth, 2 * (12 + margin)}, {0, (height - depth) / 2, 0}).isTrigger =
        isTrigger;
    addCapsuleCollider(barrier, 48 + margin, 180).isTrigger = isTrigger;
}

// The scale is set on the root, so it applies to the model and both barriers alike.
void buildWall(SceneObject& root) {
    root.setLocalScale(fieldScale());
    SceneObject& model = addModel(root, "Models/World/Wall");
    auto& wall = root.add<WallScript>();
    const auto listPiers = [&](std::string_view kind, int count, WallScript::Parts& scaled) {
        for (int i = 0; i < count; ++i) {
            scaled.emplace_back(model.child(fmt::format("{}{}", kind, i)));
            // Tips of posts and turrets share one list, while the piers themselves go to a list
            // for each kind.
            wall.stolbs.emplace_back(model.child(fmt::format("{}{}Tip", kind, i)));
        }
    };
    listPiers("Post", kPosts, wall.stolbsToScale);
    listPiers("Turret", kTurrets, wall.towersToScale);
    // Orders the six tips by falling world x, so an index here doesn't match one in stolbsToScale
    // or towersToScale.
    std::ranges::sort(wall.stolbs, std::greater(), [](const auto& tip) { return tip->position().x; });

    addBarrier(root, false);
    addBarrier(root, true);
    // Comes last, so that the barriers get the layer too.
    root.setLayerOfTree(layers::kWall);
}

}  // namespace

void declareFortress() {
    for (int level = 1; level <= kTowerLevels; ++level) {
        // The level is captured by value, as the builder can outlive the loop.
        templates().declare(towerPath(level), [level](SceneObject& root) { buildTowerModel(root, level); });
    }
    templates().declare(kWallPath, buildWall);
}

Ref<Template> towerModel(int level) {
    // Declares first, so a caller needs no earlier call to declareFortress.
    declareFortress();
    return templates().load(towerPath(level));
}

Ref<Template> wall() {
    return templates().obtain(kWallPath, buildWall);
}

SceneObject& addTowerWreck(SceneObject& parent) {
    SceneObject& wreck = parent.addChild("Wreck");
    wreck.setActive(false);
    wreck.setLocalScale(kTowerScale * fieldScale());
    addModel(wreck, "Models/World/Wreck");
    addWreckSmoke(wreck.addChild("Smoke", {0, 40, 0}), 2);
    addBurning(wreck.addChild("Fire", {-4, 32, 4}), 1.1f);
    return wreck;
}

SceneObject& addTowerDebris(SceneObject& parent, int number) {
    // The remainder picks one of the four models: number 6 gives Debris2.
    return addModel(parent, fmt::format("Models/World/Debris{}", number % kDebrisKinds));
}

}  // namespace arkon::content
