// What frost, the grab, the earthquake, the shield and the leader's aura do to a unit.
#include "battle/effects/IceExplosion.h"
#include "core/device/TextureSelector.h"
#include "core/settings/XMLTest.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "units/base/AiControll.h"
#include "units/base/Frost.h"
#include "units/base/Span.h"

namespace arkon {
namespace {

constexpr float kFreezingTime = 2;  ///< Seconds in which a unit runs down to a standstill.
// It is longer than kFreezingTime, so even a freeze of 0 seconds starts to thaw after the run-down
// tweens have ended. Otherwise they would go on lowering the speeds of a thawed unit.
constexpr float kThawDelay = 2.1f;  ///< Seconds on top of the time asked for.
constexpr Span kIceScalePhone{1.7f, 2.5f};
constexpr Span kIceScaleTablet{0.8f, 1.3f};
constexpr Span kQuakeRecovery{0.5f, 1.5f};  ///< Seconds.
constexpr float kAuraHeight = 10;           ///< Above the tower's foot.

}  // namespace

void AiControll::Interrupt() {
    // This finishes only the flag and the state. The unit stays disabled, and the caller must see
    // that something enables it again, as the thaw does after Froze.
    if (isCallPending(&AiControll::EndQuakeDelay)) {
        isEarthQuaked = false;
        if (state == States::Quakeed) state = States::Fall;
    }
    cancelCalls();
}

// Frost

void AiControll::Froze(float time) {
    if (IsDead()) return;
    // Interrupt must come before the new timer, since it drops every timed call, including an
    // earlier thaw. A second freeze thus restarts the wait: 3 seconds asked for means 5.1 from
    // now.
    Interrupt();
    // A unit that is already disabled, such as one lying after an earthquake, gets no new ice, but
    // the timed UnFroze still comes.
    if (enabled() && !IsFrozen()) Encase();
    callAfter(time + kThawDelay, &AiControll::UnFroze);
}

void AiControll::Encase() {
    state = States::Freeze;
    setEnabled(false);
    visible = false;

    ice = frost::Encase(object(), TextureSelector::IsPhone() ? kIceScalePhone : kIceScaleTablet, viewRenderers);

    const auto runDown = [this](float from, void (AiControll::*set)(float)) {
        return engine::tweenValue(*this, from, 0, kFreezingTime, [this, set](float value) { (this->*set)(value); })
            .ease(engine::Ease::OutBounce);
    };
    tweenAnim1 = runDown(aniSpeed, &AiControll::SetAniSpeed);
    tweenAnim2 = runDown(currentSpeed, &AiControll::SetCurrentSpeed);
}

void AiControll::UnFroze() {
    if (IsDead()) return;
    // The single material replaces the pair that frost::Encase set, so the coat goes as the fade
    // begins, and the block only when it ends.
    for (const auto& renderer : viewRenderers) renderer->setMaterials({renderer->sharedMaterial()});

    frost::Thaw(ice, [this] { CompleteThaw(); });
}

void AiControll::CompleteThaw() {
    // The unit may have died while the ice was fading, so this is asked again.
    if (IsDead()) return;
    setEnabled(true);
    // The tween has run the speed down to 0, so it is read afresh from the balance.
    aniSpeed = XMLTest::GetFloat(unitName, "AniSpeed");
    if (ice) ice->destroy();
    visible = true;
    BeginReSearch();
}

void AiControll::ShatterIce() {
    if (const auto block = ice ? ice->get<IceExplosion>() : nullptr) block->Explode();
}

// The grab

void AiControll::TakeForce(IForceDealer& /*dealer*/) {
    if (!enabled()) return;
    cancelCalls();
    BeHeld();
}

// Only isAlive is cleared and life keeps its value, so CheckDeath still goes by the real hit
// points.
void AiControll::BeHeld() {
    Stop();
    setEnabled(false);
    isAlive = false;
    Untag();
}

// The earthquake

void AiControll::TakeQuakeDamage(IEarthQuakeDealer& /*dealer*/) {
    ExplodeIfDead();
}

void AiControll::TakeEndEarthQuake(IEarthQuakeDealer& /*dealer*/) {
    // The delay is drawn for each unit, so a crowd doesn't rise all at once.
    callAfter(kQuakeRecovery.Draw(), &AiControll::EndQuakeDelay);
}

void AiControll::EndQuakeDelay() {
    isEarthQuaked = false;
    if (IsFrozen()) return;  // Frozen while it lay: the thaw gets it up.
    setEnabled(true);
    BeginReSearch();
}

// The shield

void AiControll::EndSpecialShieldContact() {
    // A disabled unit is frozen, held or lying, and a new search would set it going too early.
    const bool isHeld = !enabled();
    if (!isHeld && (state == States::Idle || state == States::Attacking)) BeginReSearch();
}

// The aura

void AiControll::AddEffect(float timeEffect, float percentBuff, const engine::SceneObject& view) {
    RemoveAuraEffect();
    if (!effectAura) {
        const glm::vec3 place{Position().x, TowerPosition().y + kAuraHeight, Position().z};
        effectAura = engine::instantiate(view, {.position = place});
        effectAura->setParent(object());
        engine::logInfo("Create aura ");
    }
    // A new buff replaces the old one and doesn't multiply with it; the view that is already there
    // is kept.
    damageBuffPercent = percentBuff;

    // The lapse keeps the counter's value from its own start. If a 5-second buff is renewed after
    // 3 seconds, the first lapse finds 1 against 2 and does nothing, and the second ends the buff.
    const auto lapse = [this, timer = auraTimer] {
        if (timer != auraTimer) return;
        damageBuffPercent = DamageBuffPercentDefault;
        if (effectAura) effectAura->destroy();
        effectAura = nullptr;
        engine::logInfo("Remove aura ");
    };
    UIAnimation::DoCall(*this, lapse, timeEffect);
}

}  // namespace arkon
