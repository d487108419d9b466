/*
 * Makes the line and trail renderers for bolts, beams and streaks, each on a new child of the
 * given parent. Materials come from makeMaterial(), so these lines sort among the particle layers
 * by the same orders.
 */
#include "content/effects/Lines.h"

#include "content/effects/Layers.h"
#include "engine/render/Material.h"

namespace arkon::content {

using namespace engine;
using namespace looks;

namespace {

// The core gets order 422 and the glow 320, so the thin white line is drawn over its coloured
// sheath.
constexpr Look kBoltCore{"BoltCore", Light, Add};
constexpr Look kBoltGlow{"BoltGlow", Debris};
constexpr Look kLaser{"Laser", Debris};
constexpr Look kLightTrail{"Trail", Debris};

LineRenderer& addLine(SceneObject& parent, std::string name, Look look, float width, Color color = kWhite) {
    const auto material = makeMaterial(look);
    // Replaces the material's whole colour, so a Hot look passed here would lose its overdrive.
    material->color = color;
    return parent.addChild(std::move(name)).add<LineRenderer>(material, width);
}

TrailRenderer& addTrail(SceneObject& parent, Look look, Color color, float width, float seconds) {
    auto& trail = parent.addChild("Trail").add<TrailRenderer>(makeMaterial(look));
    trail.startWidth = width;
    // The tail narrows to a third while its alpha runs to 0, so a trail 12 wide ends 4 wide and
    // invisible.
    trail.endWidth = width / 3;
    trail.startColor = color;
    trail.endColor = withAlpha(color, 0);
    trail.setTime(seconds);
    return trail;
}

}  // namespace

BoltLines addBoltLines(SceneObject& parent, Color color) {
    return {.core = addLine(parent, "Core", kBoltCore, 3), .glow = addLine(parent, "Glow", kBoltGlow, 22, color)};
}

LineRenderer& addLaserLine(SceneObject& parent, float width) {
    return addLine(parent, "Beam", kLaser, width);
}

TrailRenderer& addLightTrail(SceneObject& parent, Color color, float width, float seconds) {
    return addTrail(parent, kLightTrail, color, width, seconds);
}

}  // namespace arkon::content
