#pragma once

#include "kit/units/Humanoid.h"

/// Stances of the humanoid rig. Those that take a phase from 0 to 1 make a loop.
namespace art::model {

/// With this length the planted foot of `running` keeps still at 60 units a second.
constexpr float kStrideSeconds = 0.56f;

Stance running(float phase);
/// Runs with the weapon held out in front, where the body never hides it.
Stance charging(float phase);
Stance resting(float phase);
/// Spread out and shaking.
Stance shocked(float phase);
/// Runs on while the upper body shakes.
Stance runningShocked(float phase);
/// Runs with flailing arms.
Stance panicking(float phase);
/// Two ways to stand behind a gun, with the chest square to the front.
Stance braced();
Stance kneeling();
Stance crawling(float phase);
/// Bent over and stepping backward, with both hands on a load.
Stance dragging(float phase);

}  // namespace art::model
