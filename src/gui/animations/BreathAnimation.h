#pragma once

#include "engine/tween/Tween.h"

namespace arkon {

/// Swings its object's scale for ever, between what it is at the start and `minValue`.
class ScaleSwing : public engine::Component {
public:
    bool autostart = false;
    float minValue = 0.9f;

    void onStart() override;

protected:
    virtual engine::Ease Easing() const = 0;
    void Swing();
    /// Stops the latest swing, and leaves the scale where it is.
    void Halt() { swing.kill(); }

private:
    engine::Tween swing;
};

class BreathAnimation : public ScaleSwing {
public:
    engine::Ease easeType = engine::Ease::InOutBack;

    void MakeBreath() { Swing(); }
    void StopBreath() { Halt(); }

private:
    engine::Ease Easing() const override { return easeType; }
};

class PulseAnimation : public ScaleSwing {
public:
    void MakePulse() { Swing(); }
    void StopPulse() { Halt(); }

private:
    engine::Ease Easing() const override { return engine::Ease::InOutElastic; }
};

}  // namespace arkon
