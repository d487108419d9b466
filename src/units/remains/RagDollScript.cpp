/*
 * Gives a limp body its timers and its ways to end. A thrown one ends through EndRagDoll or Die,
 * on a ground or wall hit, below height 0 or on time, with whatever effects are set. A collapsed
 * one has done set, ignores contact and fades out through BeginPhase instead.
 */
#include "units/remains/RagDollScript.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/Activator.h"
#include "battle/effects/CommonResources.h"
#include "core/timing/UIAnimation.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "units/base/Span.h"
#include "units/remains/Remains.h"

namespace arkon {
namespace {

constexpr Span kDissolveTime{2, 3};
constexpr Span kBurnTime{2, 2.5f};
constexpr Span kDissolveLead{1.5f, 1.8f};  ///< Seconds before the end of the burn.

constexpr float kBlastDamage = 100;
constexpr float kBlastRadius = 100;

}  // namespace

void RagDollScript::onStart() {
    // One that is merely thrown may come to rest on its limbs, with its trunk clear of the ground.
    if (!done && !showDeath) UIAnimation::DoCall(*this, [this] { EndRagDoll(); }, time);
}

void RagDollScript::StartRagDoll() {
    done = false;
    showDeath = true;
    rotateMem = rotate;
    UIAnimation::DoCall(*this, [this] { Die(); }, time);

    if (!isDissovle) return;
    const float seconds = kDissolveTime.Draw();
    const float burnTime = kBurnTime.Draw();
    sknMeshRenderer->setMaterial(dissolveMat);
    // The delay comes to between 0.2 and 1 second: a burn of 2.2 less a lead of 1.7 starts
    // dissolving after 0.5.
    remains::BurnAway(*sknMeshRenderer, seconds, burnTime - kDissolveLead.Draw());
}

void RagDollScript::BeginPhase() {
    const float seconds = remains::kFadeShare * time;
    // With nothing to fade, it still goes after the same time.
    if (!rnd) return object().destroy(seconds);
    remains::FadeOut(*this, *rnd, seconds, [this] { object().destroy(); });
}

void RagDollScript::Collapse() {
    StartRagDoll();
    // Has to follow StartRagDoll, which clears done. With time 5 the fade destroys the body after
    // 4 seconds, ahead of the Die call booked for 5.
    done = true;
    BeginPhase();
}

void RagDollScript::OnUpdate() {
    if (rotateMem) remains::Spin(object());
    CheckHeight();
}

void RagDollScript::CheckHeight() {
    if (!done && object().position().y < 0) EndRagDoll();
}

void RagDollScript::onCollisionEnter(const engine::Collision& collision) {
    if (!done && remains::IsGroundOrWall(collision)) EndRagDoll();
}

void RagDollScript::EndRagDoll() {
    // Drops the pending timed end, as Die runs right here.
    UIAnimation::StopAllCalls(*this);
    rotate = false;
    Die();
    done = true;
}

void RagDollScript::Die() {
    if (object().isDoomed()) return;
    if (detonator) Detonate();
    if (bloodExplosion || iceExplosion) {
        // Blood wins when both flags are set.
        Activator::CreateObject(bloodExplosion ? "blood" : "iceExplosion", object().position());
    }
    object().destroy();
}

void RagDollScript::Detonate() const {
    SplashDamage& blast = engine::instantiate(CommonResources::instance->GetRandomSplash());
    blast.explosionPreFab = detonator;
    blast.SetScale(object().localScale().x);
    blast.SetNeedVibro(false);
    blast.DoDamage(kBlastDamage, kBlastRadius, (whereDetonator ? *whereDetonator : object()).position());
    CommonResources::Play(EffectSound::RagDollDeath);
}

}  // namespace arkon
