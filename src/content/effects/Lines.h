#pragma once

#include "content/effects/Palette.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/TrailRenderer.h"

/// Bolts, beams and trails. Each is added as a child of its own.
namespace arkon::content {

/// The two lines of a lightning bolt, which are given the same points.
struct BoltLines {
    engine::LineRenderer& core;  ///< "Core": white, 3 wide.
    engine::LineRenderer& glow;  ///< "Glow": 22 wide; its material's colour is the bolt's.
};
BoltLines addBoltLines(engine::SceneObject& parent, engine::Color color = kDeepPowerColor);

/// "Beam": a white-hot core in a red sheath, best 8 to 16 wide.
engine::LineRenderer& addLaserLine(engine::SceneObject& parent, float width = 12);

/// "Trail": the streak of light behind a blade or a flying spark.
engine::TrailRenderer& addLightTrail(engine::SceneObject& parent, engine::Color color, float width, float seconds);

}  // namespace arkon::content
