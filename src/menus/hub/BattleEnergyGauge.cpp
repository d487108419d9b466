/*
 * Shows the state of the battle energy on the hub's buttons and icon, and plays a drifting text
 * with particles for each change. The callers decide what is allowed or offered; nothing here
 * reads the energy itself.
 */
#include "menus/hub/BattleEnergyGauge.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "gui/animations/BreathAnimation.h"
#include "gui/menus/Elements.h"

namespace arkon {
namespace {

constexpr float kDriftSeconds = 0.9f;
constexpr float kDrift = 50;         ///< Canvas units.
constexpr float kEffectDepth = 500;  ///< World units in front of the camera.

}  // namespace

void BattleEnergyGauge::AllowBattle(bool allowed) {
    SetButtonEnabled(*nextButton, allowed);
}

void BattleEnergyGauge::OfferRefill(bool offered) {
    SetButtonEnabled(*refillButton, offered);
    SetGrey(*icon, !offered);
    BreathAnimation& breath = *icon->object().get<BreathAnimation>();
    breath.StopBreath();
    // Stopping may leave the icon at any size of its breath, so it returns to 1 before a new
    // breath begins.
    icon->object().setLocalScale(1);
    if (offered) breath.MakeBreath();
}

void BattleEnergyGauge::ShowChange(std::string text) {
    if (!object().activeInScene()) return;
    engine::Label& label = *changeLabel;
    label.text = std::move(text);
    // Halfway, at a share of 0.5, the label is 25 units down with an alpha of 0.75. The square
    // keeps it readable early and fades it faster late.
    const auto drift = [&label](float share) {
        label.object().setLocalPosition({0, -kDrift * share, 0});
        label.setAlpha(1 - share * share);
    };
    drift(0);
    // Two quick changes share one label, so the older drift must end or both would move it.
    engine::killTweens(label);
    engine::tweenValue(label, 0, 1, kDriftSeconds, drift).ease(engine::Ease::Linear);

    const glm::vec2 onScreen = label.object().position();
    addUranusTextPS->object().setPosition(effectCamera->screenToWorld({onScreen, kEffectDepth}));
    // Stopped first so that a burst still playing starts over.
    addUranusTextPS->stop();
    addUranusTextPS->play();
}

}  // namespace arkon
