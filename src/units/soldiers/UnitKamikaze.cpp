/*
 * Plays one attack clip, deals the damage at its end and blows the soldier up once the hit is
 * dealt. CancelAttack can still stop the blow before the clip ends.
 */
#include "units/soldiers/UnitKamikaze.h"

#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Time.h"

namespace arkon {
namespace {

constexpr int kLungingAttack = 2;

}  // namespace

void UnitKamikaze::AttackAni() {
    PlayClip(Cry);
    aniTime = FadeTo(DrawAttackClip(), aniSpeed);
    callAfter(aniTime, &UnitKamikaze::DoDamage);
    if (attackNumber != kLungingAttack) return;

    // The speed is fixed at the start: 50 units over a clip of 2 s make 25 a second, so the lunge
    // ends about when the damage falls.
    const auto lunge = [this, jumpForwardSpeed = jumpForwardDist / aniTime] {
        object().moveLocal(engine::kForward * jumpForwardSpeed * engine::frameTime());
    };
    UIAnimation::NewUpdate(*this, {}, {}, lunge, aniTime);
}

void UnitKamikaze::MakeDamage(IDamageTaker& taker) {
    taker.LoseLife(Damage());
    taker.TakeDamage(*this);
    // This comes last, as the taker is still handed him as the dealer.
    BlowSelfUp();
}

void UnitKamikaze::FallAnimationStart() {
    const std::string clip = ChooseFall();
    engine::logInfo("FallAnimationStart, fallString = {} , fallSpeed = {}, aniTime = {}", clip, fallSpeed, aniTime);
    animations->crossFade(clip);
}

void UnitKamikaze::Ignite() {
    Burn({.time = {1.8f, 2},
          .speedShare = {0.8f, 0.9f},
          .clipSpeed = {2.1f, 2.6f},
          .charLead = {1.2f, 1.3f},
          .deathLead = 0.5f});
}

}  // namespace arkon
