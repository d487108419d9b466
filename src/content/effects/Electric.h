#pragma once

#include "content/effects/Palette.h"
#include "engine/particles/ParticleSystem.h"

/// The tower's power. Unless noted, these run until they are stopped.
namespace arkon::content {

/// Where a bolt bites into a unit. The returned system is the glow, for tinting.
engine::ParticleSystem& addBoltHit(engine::SceneObject& parent, float scale = 1);
/// Where a bolt scratches the ground.
engine::ParticleSystem& addBoltMiss(engine::SceneObject& parent, float scale = 1);
/// Twigs that flick out of a bolt, whose view stretches the emitter along itself and sets its rate.
engine::ParticleSystem& addBoltForks(engine::SceneObject& parent);
/// Once: the crackle of a unit killed by a bolt, or of a bolt leaving the tower.
engine::ParticleSystem& addZap(engine::SceneObject& parent, float scale = 1);
/// Ball lightning some 40 units across, which sheds sparks as it flies.
engine::ParticleSystem& addEnergyBall(engine::SceneObject& parent, float scale = 1);
/// Rings and motes that rise round a unit held in the air.
engine::ParticleSystem& addForceLift(engine::SceneObject& parent, float scale = 1);
/// Arcs that flicker all over a box of the given half-size: an electrified wall, a panel.
engine::ParticleSystem& addCrackle(engine::SceneObject& parent, glm::vec3 extent, float arcsPerSecond = 30);
/// Once: a shaft of light that strikes down from the sky.
engine::ParticleSystem& addSkyBeam(engine::SceneObject& parent, float scale = 1);

/// The emitters at the top of the tower: "SourcePS" (the returned one) with its children "Lightning" and "Glow", and
/// beside it "LightControlPS", the flare that waits to be played while a weapon fires.
engine::ParticleSystem& addTowerGlow(engine::SceneObject& parent);

/// The flare at either end of a laser beam.
engine::ParticleSystem& addLaserFlare(engine::SceneObject& parent, float scale = 1);
/// Motes that run along a laser beam (+z), 100 units in every 0.22 s of their life.
engine::ParticleSystem& addLaserMotes(engine::SceneObject& parent);
/// Where a laser burns: a flare, sparks, smoke and a scorched track.
engine::ParticleSystem& addLaserBurn(engine::SceneObject& parent, float scale = 1);

}  // namespace arkon::content
