#pragma once

#include "engine/particles/ParticleSystem.h"

/// Explosions. Each plays once, round its parent's origin.
namespace arkon::content {

/// A shell or rocket striking: some 35 units across, no mark.
engine::ParticleSystem& addImpact(engine::SceneObject& parent, float scale = 1);
/// A grenade, barrel or machine going up: a fireball some 80 units across and a scorch mark.
engine::ParticleSystem& addBlast(engine::SceneObject& parent, float scale = 1);
/// A bomb: some 150 units across, with a shock wave, flying earth and a crater.
engine::ParticleSystem& addBigBlast(engine::SceneObject& parent, float scale = 1);
/// The tower's end: a big blast through which its electricity escapes.
engine::ParticleSystem& addTowerBlast(engine::SceneObject& parent, float scale = 1);
/// A mushroom cloud 250 units tall over a shock wave 500 across.
engine::ParticleSystem& addAtomicBlast(engine::SceneObject& parent, float scale = 1);
/// A discharge some 130 units across.
engine::ParticleSystem& addElectricBlast(engine::SceneObject& parent, float scale = 1);
/// A burst of green sludge and gas some 100 units across.
engine::ParticleSystem& addToxicBlast(engine::SceneObject& parent, float scale = 1);
/// A shell of coloured stars some 200 units across, opening `height` above the parent.
engine::ParticleSystem& addFirework(engine::SceneObject& parent, engine::Color color, float height = 0);

}  // namespace arkon::content
