#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// Small behaviours that keep a piece of scenery alive.
namespace arkon {

/// Turns its object slowly about its own y, for ever.
class ObjectRotation : public engine::Component {
public:
    void onStart() override;
};

/// Lets its fields steer the electricity material of the renderer on its object. They start as the material has them.
class LightningSettings : public engine::Component {
public:
    engine::Color color{1};
    float minBrightness = 0;
    float maxBrightness = 0;
    float sharpness = 0;
    float motionRate = 0;
    float frequency = 0;
    float scale = 0;

    void onStart() override;
    void onUpdate() override;
};

/// Makes the light on its object swell and fade.
class example : public engine::Component {
public:
    float duration = 1;  ///< Seconds from one peak to the next.

    void onUpdate() override;
};

}  // namespace arkon
