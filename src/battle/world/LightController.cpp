/*
 * Sets the brightness and colour of the main light, at once or by a ramp that runs in frame steps.
 * The location decides the normal brightness, and SetDefault returns to it after stopping the
 * ramps.
 */
#include "battle/world/LightController.h"

#include "battle/world/LocationController.h"
#include "core/timing/UIAnimation.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"

namespace arkon {
namespace {

constexpr int kDimLocation = 1;

}  // namespace

engine::Light& LightController::MainLight() {
    return *instance->object().get<engine::Light>();
}

float LightController::CurrentIntensity() {
    return MainLight().intensity;
}

void LightController::SetIntensity(float intense) {
    MainLight().intensity = intense;
}

void LightController::SetIntensity(float intens, float time) {
    // No time means an immediate change, and the division below never meets a zero.
    if (time <= 0) {
        SetIntensity(intens);
        return;
    }
    // Positive when dimming, negative when brightening: from 1.4 to 0.5 in 3 seconds it is 0.3 a
    // second. The closing call sets the exact value, whatever the frames added up to.
    const float speed = (CurrentIntensity() - intens) / time;
    const auto step = [speed] { SetIntensity(std::max(CurrentIntensity() - speed * engine::frameTime(), 0.f)); };
    UIAnimation::NewUpdate(*instance, {}, [intens] { SetIntensity(intens); }, step, time);
}

void LightController::SetColor(const engine::Color& color) {
    MainLight().color = color;
}

float LightController::GetIntensityForLocation() {
    return LocationController::CurrentIndex() == kDimLocation ? lowIntensity : *defaultIntensity;
}

void LightController::SetIntensityWithLocation() {
    SetIntensity(GetIntensityForLocation());
}

void LightController::SetDefault() {
    UIAnimation::StopAllCalls(*instance);  // No ramp outlasts it.
    SetIntensityWithLocation();
    SetColor(defaultColor);
}

}  // namespace arkon
