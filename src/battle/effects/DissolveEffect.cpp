/*
 * Drives one number of a material up to 1 with a tween. StartDissolve goes on from the present
 * amount, while the automatic kind first sets it to 0.
 */
#include "battle/effects/DissolveEffect.h"

#include "engine/render/Renderer.h"

namespace arkon {
namespace {

constexpr std::string_view kAmount = "_DissolveAmount";

}  // namespace

void DissolveEffect::StartDissolve() {
    const auto mat = object().get<engine::Renderer>()->material();
    const auto amount = [mat] { return mat->number(kAmount); };
    const auto setAmount = [mat](float value) { mat->setNumber(kAmount, value); };
    // An earlier tween must end first, or two would write the same amount.
    dissolving.kill();
    dissolving = engine::tweenProperty(*this, amount, setAmount, 1, effectSpeed).delay(startAfterTime);
}

void DissloveEffectAuto::onEnable() {
    if (!startOnStart) Restart();
}

void DissloveEffectAuto::onStart() {
    if (startOnStart) Restart();
}

void DissloveEffectAuto::Restart() {
    object().get<engine::Renderer>()->material()->setNumber(kAmount, 0);
    StartDissolve();
}

}  // namespace arkon
