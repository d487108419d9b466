// How a foot soldier burns. The steps are delayed calls, so no later hit can save him.
#include "battle/effects/CommonResources.h"
#include "battle/world/ShadowMy.h"
#include "core/timing/UIAnimation.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "units/base/MyRunOver.h"
#include "units/infantry/Infantry.h"
#include "units/remains/Remains.h"

namespace arkon {
namespace {

// The shortest burn has to outlast the longest lead below, 1.8 seconds, or a step would get a
// negative delay.
constexpr Span kBurnTime{2, 2.5f};
constexpr Span kCharTime{2, 3};
constexpr float kEmbersTime = 1;  ///< From the end of the burn to the death.

// Seconds before the end of the burn
constexpr Span kCharLead{1.5f, 1.8f};
constexpr float kFlailLead = 1.6f;
constexpr Span kStumbleLead{1.3f, 1.5f};
constexpr float kFlamesOutLead = 0.7f;

constexpr Span kPanicSpeedShare{1.1f, 1.2f};
constexpr Span kFlailSpeedShare{0.4f, 0.6f};
constexpr Span kFlailClipSpeed{1.5f, 1.5f};
constexpr float kSingedShare = 0.5f;  ///< Of its speed, for one that fire hasn't killed.

}  // namespace

void Infantry::TakeIgnite(IIgniteDealer& /*dealer*/) {
    if (CheckDeath()) return Ignite();
    // Taken from speed and not from currentSpeed, so a second fire slows it no further.
    if (currentSpeed > 0) SetCurrentSpeed(kSingedShare * speed);
    if (!animations->defaultClip.empty()) animations->setSpeed(animations->defaultClip, kSingedShare * aniSpeed);
}

void Infantry::Ignite() {
    // Comes first because it cancels pending calls and can end the burn before it starts.
    if (!CatchFire()) return;
    animations->play("run");
    SetCurrentSpeed(speed * kPanicSpeedShare.Draw());

    // For a burn of 2 seconds, charring starts at 0.2 to 0.5, flailing at 0.4, a stumble may come
    // at 0.5 to 0.7, the flames stop at 1.3 and the end comes at 3.
    const float burnTime = kBurnTime.Draw();
    ShowFlames(burnTime);
    FlailAfter(burnTime - kFlailLead, kFlailSpeedShare, kFlailClipSpeed);
    HideShadow();
    const float charTime = CharTime(burnTime);
    Char(charTime, burnTime - kCharLead.Draw());
    RunBurning();
    if (engine::rulesRandom().chance(0.5f)) StumbleAfter(burnTime - kStumbleLead.Draw());
    BurnOutAfter(burnTime + kEmbersTime);
}

bool Infantry::CatchFire() {
    if (IsDead()) return false;
    if (!animations->has("runFire")) {
        Explosion();
        return false;
    }
    cancelCalls();
    ShowStun(false);
    // From here on OnSearch starts no attack, LookWell leaves the skin as it is, and a fall queues
    // no StandUp.
    isIgnite = true;
    Untag();
    return true;
}

void Infantry::ShowFlames(float burnTime, std::string_view bone) {
    engine::SceneObject& model = animations->object();
    const auto socket = model.findChild(bone);
    // Without that bone the flames hang on the model itself.
    engine::SceneObject& holder = socket ? *socket : model;
    const auto flames =
        engine::instantiate(*CommonResources::instance->fire, {.position = holder.position(), .parent = holder})
            .getInTree<engine::ParticleSystem>();
    const auto dieDown = [flames] {
        // The particle system may be gone by the time this runs.
        if (flames) flames->stop();
    };
    UIAnimation::DoCall(*this, dieDown, burnTime - kFlamesOutLead);
}

void Infantry::HideShadow() {
    if (const auto shadow = object().getInTree<ShadowMy>()) shadow->object().setActive(false);
}

float Infantry::CharTime(float /*burnTime*/) const {
    return kCharTime.Draw();
}

void Infantry::Char(float seconds, float delay) {
    if (!Skin()) return;
    // Put on before BurnAway gets the renderer, so the burn works on the charred look.
    Wear(fireMaterial);
    remains::BurnAway(*Skin(), seconds, delay);
}

void Infantry::RunBurning() {
    // In other states it keeps heading for the tower. The three named here send it to a point far
    // behind its back.
    if (state != States::Idle && state != States::Attacking && state != States::RunAway) return GetForwardTarget();
    aiScript->Find(PointBehind());
    // With 1, Fall keeps the direction it is given, so a later stumble really goes forward.
    runAway = 1;
    state = States::RunAway;
}

void Infantry::FlailAfter(float delay, Span speedShare, Span clipSpeed) {
    WhileBurningAfter(delay, [this, speedShare, clipSpeed] {
        SetCurrentSpeed(speed * speedShare.Draw());
        CutTo("runFire", clipSpeed.Draw());
    });
}

void Infantry::StumbleAfter(float delay) {
    WhileBurningAfter(delay, [this] {
        Stop();
        // Limits the slide to the short one. As isIgnite is set, the fall has no getting up after
        // it.
        isFallFromExplosion = true;
        Fall(FallTo::Forward);
    });
}

void Infantry::WhileBurningAfter(float delay, std::function<void()> step) {
    const auto stepIfFree = [this, step = std::move(step)] {
        // Tested when the step is due, not when it is queued, since the soldier may die or freeze
        // in between.
        if (!IsDead() && !IsFrozen()) step();
    };
    UIAnimation::DoCall(*this, stepIfFree, delay);
}

void Infantry::BurnOutAfter(float delay) {
    const auto burnOut = [this] {
        // Unlike the steps before it, the end also comes for a frozen soldier.
        if (!IsDead()) CheckDeathView();
    };
    UIAnimation::DoCall(*this, burnOut, delay);
}

}  // namespace arkon
