#pragma once

#include "content/effects/Palette.h"
#include "engine/particles/ParticleSystem.h"

/// What happens to units. Unless noted, these play once.
namespace arkon::content {

/// A burst of drops that leaves a splat on the ground.
engine::ParticleSystem& addBlood(engine::SceneObject& parent, engine::Color color = kRedBlood, float scale = 1);
/// Until stopped: drops spurting up from a wound.
engine::ParticleSystem& addBleeding(engine::SceneObject& parent, engine::Color color = kRedBlood, float scale = 1);
/// A frozen soldier shattering; the parent is at his feet.
engine::ParticleSystem& addIceBurst(engine::SceneObject& parent, float scale = 1);
/// The dust of a fall or a landing.
engine::ParticleSystem& addDustPuff(engine::SceneObject& parent, float scale = 1);
/// A blow on metal or stone.
engine::ParticleSystem& addMeleeHit(engine::SceneObject& parent, float scale = 1);
/// Until stopped: stars that circle a head.
engine::ParticleSystem& addStunStars(engine::SceneObject& parent, float scale = 1);
/// Until stopped: a seal and rising motes round a soldier's feet.
engine::ParticleSystem& addAura(engine::SceneObject& parent, engine::Color color = kAuraColor, float scale = 1);
/// Until stopped: a glow that clings to a body and streams off it.
engine::ParticleSystem& addBodyGlow(engine::SceneObject& parent, engine::Color color, float scale = 1);
/// A ring that runs out over the ground to `radius`.
engine::ParticleSystem& addPulse(engine::SceneObject& parent, engine::Color color, float radius);

}  // namespace arkon::content
