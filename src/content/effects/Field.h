#pragma once

#include "engine/particles/ParticleSystem.h"

/// Effects that cover ground. The parent stands on the ground, and they run until they are stopped.
namespace arkon::content {

/// A bubbling green pool.
engine::ParticleSystem& addToxicPool(engine::SceneObject& parent, float radius = 70);
/// Bubbles and fumes alone, as on a melting soldier.
engine::ParticleSystem& addToxicBubbles(engine::SceneObject& parent, float radius = 12);
/// An aiming mark, as two children of the parent: "Mark" lies on the ground and "MarkV" stands on it.
void addAimMark(engine::SceneObject& parent, float radius = 45);

// These fill the screen; the parent is at the middle of the field.
engine::ParticleSystem& addSnowfall(engine::SceneObject& parent);
/// Stones that drop and bounce, dust, and cracks that open in the ground.
engine::ParticleSystem& addStoneFall(engine::SceneObject& parent);
/// The drifting smoke and embers of a lost battle.
engine::ParticleSystem& addEmbers(engine::SceneObject& parent);

}  // namespace arkon::content
