/*
 * Runs an endless scale tween, two seconds each way, with the easing that the subclass answers.
 */
#include "gui/animations/BreathAnimation.h"

namespace arkon {

constexpr float kSwingSeconds = 2;

void ScaleSwing::onStart() {
    if (autostart) Swing();
}

void ScaleSwing::Swing() {
    swing = engine::tweenScale(object(), minValue, kSwingSeconds).ease(Easing()).loop(engine::Loop::BackAndForth);
}

}  // namespace arkon
