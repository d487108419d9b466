#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {
class ForceFieldParent;
class SpecialAura;
}  // namespace arkon

/// What the specials do to the look of the field.
namespace arkon::content {

/// Half the force field's length along the wall, its height, and half its width.
inline constexpr glm::vec3 kDomeRadii{270, 190, 150};

/// Lets the particles below `root` move while the player aims.
void runOnRealTime(engine::SceneObject& root);

/// Once: a beam from `height` down to the parent, and its blast.
void addOrbitalBeam(engine::SceneObject& parent, float height);
/// Until stopped: a toxic pool that shows on grass too.
engine::SceneObject& addSludge(engine::SceneObject& parent, float radius);
void addMineBeacon(engine::SceneObject& parent);

// The parent of these stands at the tower's foot. An aura waits to be told when it is on.
ForceFieldParent& addForceField(engine::SceneObject& parent);
SpecialAura& addQuakeAura(engine::SceneObject& parent);
SpecialAura& addWallAura(engine::SceneObject& parent);
SpecialAura& addFrostAura(engine::SceneObject& parent);
SpecialAura& addStormAura(engine::SceneObject& parent);
SpecialAura& addLaserAura(engine::SceneObject& parent);
SpecialAura& addClockAura(engine::SceneObject& parent);

}  // namespace arkon::content
