/*
 * Runs the title as tweens that start together and end apart: the trail after 0.8 s, the dimming
 * and the wipe after 1 s, the flight after 10 s. ShowVictory does not bring the trail back to its
 * start, so Reset must come before a repeat.
 */
#include "battle/world/VictoryControl.h"

#include "battle/world/LightController.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace arkon {
namespace {

constexpr std::string_view kWipe = "_DissolveMaskOffset";
constexpr float kUncovered = 5;
constexpr float kDimmedIntensity = 0.3f;

// Seconds.
constexpr float kDimTime = 1;
constexpr float kTrailTime = 0.8f;
constexpr float kWipeTime = 1;
constexpr float kFlightTime = 10;

}  // namespace

std::shared_ptr<engine::Material> VictoryControl::TitleMaterial() const {
    return victoryText->get<engine::Renderer>()->material();
}

void VictoryControl::Reset() {
    engine::killTweens(*victoryText);  // Its flight outlasts the presentation.
    LightController::SetDefault();
    TitleMaterial()->setNumber(kWipe, kCovered);
    lightTrail->setPosition(startTextPos->position());
    victoryText->setPosition(startPos->position());
}

void VictoryControl::ShowVictory() {
    LightController::SetIntensity(kDimmedIntensity, kDimTime);
    engine::tweenPosition(*lightTrail, endTextPos->position(), kTrailTime);

    // Holding the shared pointer keeps the material alive for as long as the tween keeps this
    // function.
    const auto wipe = [material = TitleMaterial()](float offset) { material->setNumber(kWipe, offset); };
    // Covers the word at once, without waiting for the tween's first step.
    wipe(kCovered);
    engine::tweenValue(*victoryText, kCovered, kUncovered, kWipeTime, wipe);

    victoryText->setPosition(startPos->position());
    engine::tweenPosition(*victoryText, endPos->position(), kFlightTime).ease(engine::Ease::InOutBack);
}

}  // namespace arkon
