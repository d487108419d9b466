/*
 * Animates scenery: a tween turns an object, fields are copied into a material each frame, and a
 * light follows a cosine of game time.
 */
#include "battle/effects/Ornaments.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace arkon {
namespace {

constexpr float kDegreesPerSecond = 10;

// Reading and writing share this table, so a number added here is both fetched at the start and
// sent each frame.
constexpr std::array<std::pair<std::string_view, float LightningSettings::*>, 6> kSteeredNumbers{{
    {"_Brightness_Min", &LightningSettings::minBrightness},
    {"_Brightness_Max", &LightningSettings::maxBrightness},
    {"_ElectricitySharpness", &LightningSettings::sharpness},
    {"_NoiseMotionRate", &LightningSettings::motionRate},
    {"_NoiseFrequency", &LightningSettings::frequency},
    {"_NoiseScale", &LightningSettings::scale},
}};

}  // namespace

void ObjectRotation::onStart() {
    // Each one-second turn adds 10 degrees to the last, making a full circle in 36 seconds; linear
    // easing avoids a pause at each join.
    engine::tweenTurn(object(), {0, kDegreesPerSecond, 0}, 1).ease(engine::Ease::Linear).loop(engine::Loop::Accumulate);
}

void LightningSettings::onStart() {
    const auto material = object().get<engine::Renderer>()->material();
    // Must precede the first update, which would otherwise overwrite the material with the fields'
    // defaults.
    color = material->colorNamed("_Color");
    for (const auto& [name, field] : kSteeredNumbers) this->*field = material->number(name);
}

void LightningSettings::onUpdate() {
    const auto material = object().get<engine::Renderer>()->material();
    material->setColor("_Color", color);
    for (const auto& [name, field] : kSteeredNumbers) material->setNumber(name, this->*field);
}

void example::onUpdate() {
    const double turn = 2 * std::numbers::pi * engine::gameTime() / duration;
    // Shifts the cosine into 0 to 1: full at time 0, dark at half of duration.
    object().get<engine::Light>()->intensity = static_cast<float>(0.5 + 0.5 * std::cos(turn));
}

}  // namespace arkon
