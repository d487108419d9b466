#pragma once

#include "engine/Resettable.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Light;
}

namespace arkon {

/// Drives the battlefield's main light, which is on the same object.
class LightController : public engine::Component {
public:
    static inline engine::Ref<LightController> instance;

    static inline engine::Resettable<float> defaultIntensity{1.4f};
    static constexpr float lowIntensity = 1;         ///< In the dim location.
    static constexpr float specialIntensity = 0.5f;  ///< While a special darkens the field.
    static inline const engine::Color defaultColor{1, 1, 1, 1};

    void onCreate() override { instance = this; }

    static float CurrentIntensity();
    static void SetIntensity(float intense);
    /// Gets there at an even pace in `time` seconds of game time. Ramps add up, and the last to end has the last word.
    static void SetIntensity(float intens, float time);

    static float GetIntensityForLocation();
    static void SetIntensityWithLocation();
    static void SetDefault();
    static void SetColor(const engine::Color& color);

private:
    static engine::Light& MainLight();
};

}  // namespace arkon
