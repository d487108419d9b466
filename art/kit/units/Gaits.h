#pragma once

#include "kit/units/Humanoid.h"

/// The looping moves of the humanoid rig, as stances for a phase from 0 to 1.
namespace art::model {

/// With this length the planted foot of `running` keeps still at 60 units a second.
constexpr float kStrideSeconds = 0.56f;

Stance running(float phase);
Stance resting(float phase);
/// Spread out and shaking.
Stance shocked(float phase);
/// Runs on while the upper body shakes.
Stance runningShocked(float phase);
/// Runs with flailing arms.
Stance panicking(float phase);
Stance crawling(float phase);
/// Bent over and stepping backward, with both hands on a load.
Stance dragging(float phase);

}  // namespace art::model
