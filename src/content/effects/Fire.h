#pragma once

#include "engine/particles/ParticleSystem.h"

/// Flames and smoke. What has a direction points along +z; unless noted, these run until they are stopped.
namespace arkon::content {

/// Flames that wrap a soldier, centred on his chest.
engine::ParticleSystem& addBurning(engine::SceneObject& parent, float scale = 1);
/// A flame-thrower's jet, `reach` units long.
engine::ParticleSystem& addFlameJet(engine::SceneObject& parent, float reach = 90);
/// The small flame at a nozzle or on a fuse.
engine::ParticleSystem& addPilotFlame(engine::SceneObject& parent, float scale = 1);
/// An engine's exhaust some 25 units long, blowing along -z.
engine::ParticleSystem& addJetFlame(engine::SceneObject& parent, float scale = 1);
/// A rocket's flame and the smoke it leaves behind.
engine::ParticleSystem& addRocketTrail(engine::SceneObject& parent, float scale = 1);
/// The thin smoke behind a grenade or a shell.
engine::ParticleSystem& addSmokeTrail(engine::SceneObject& parent, float scale = 1);
/// A glowing shot with a short tail.
engine::ParticleSystem& addTracer(engine::SceneObject& parent, engine::Color color, float scale = 1);
/// Once: a gun going off.
engine::ParticleSystem& addMuzzleFlash(engine::SceneObject& parent, float scale = 1);
/// A machine gun's stutter of flashes and tracers, which fly `reach` units.
engine::ParticleSystem& addGunfire(engine::SceneObject& parent, float reach = 150);
/// Once: the smoke that a launcher blows out along -z.
engine::ParticleSystem& addBackBlast(engine::SceneObject& parent, float scale = 1);
/// Dark smoke and embers rising from a damaged machine or a wreck.
engine::ParticleSystem& addWreckSmoke(engine::SceneObject& parent, float scale = 1);

}  // namespace arkon::content
