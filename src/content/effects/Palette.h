/*
 * Holds the shared effect colours as red, green, blue and alpha from 0 to 1, so that a change here
 * recolours each effect that names the constant. Alpha is 1 throughout; fading is left to a
 * layer's opacity keys or to withAlpha().
 */
#pragma once

#include "engine/math/Math.h"

/// The colours that mean the same thing in every effect.
namespace arkon::content {

inline const engine::Color kPowerColor{0.25f, 0.85f, 1, 1};  ///< The tower's electricity.
inline const engine::Color kArcColor{0.33f, 0.62f, 1, 1};
// The default colour of a bolt's glow line.
inline const engine::Color kDeepPowerColor{0.08f, 0.42f, 1, 1};
inline const engine::Color kLaserColor{1, 0.25f, 0.1f, 1};
inline const engine::Color kFireColor{1, 0.52f, 0.12f, 1};
// The default for both Effect::sparks() and Effect::sparkStream().
inline const engine::Color kSparkColor{1, 0.68f, 0.2f, 1};
inline const engine::Color kToxicColor{0.72f, 1, 0.14f, 1};
inline const engine::Color kIceColor{0.66f, 0.9f, 1, 1};
inline const engine::Color kAuraColor{1, 0.55f, 0.1f, 1};
inline const engine::Color kRedBlood{0.95f, 0.1f, 0.1f, 1};
inline const engine::Color kBlueBlood{0.15f, 0.45f, 1, 1};
inline const engine::Color kDustColor{0.92f, 0.82f, 0.64f, 1};
inline const engine::Color kEarthColor{0.62f, 0.5f, 0.37f, 1};
inline const engine::Color kSootColor{0.09f, 0.07f, 0.06f, 1};

}  // namespace arkon::content
