/*
 * Runs a hand-to-hand fighter on delayed calls. Attack picks a clip, and Strike queues its blows,
 * a Stop and the next Attack, so the combos go on until CancelAttack removes what is pending. A
 * bolt breaks that cycle: it is held in shock, thrown back when the beam ends, lies for a while,
 * stands up and searches again. The state set at each stage tells which of these is under way.
 */
#include "units/machines/UnitCyborg.h"

#include <utility>

#include "battle/effects/CommonResources.h"
#include "battle/effects/SmokeVandal.h"
#include "core/settings/XMLTest.h"
#include "engine/physics/CharacterMover.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "units/base/MyRunOver.h"

namespace arkon {
namespace {

// Shares of a clip
constexpr float kEarlyBlow = 0.45f;
constexpr float kLateBlow = 0.9f;
constexpr float kLanding = 0.7f;

constexpr int kFlurryPasses = 3;
constexpr float kThrowPerSecond = 300;  ///< Speed for each second of a bolt.
constexpr float kHardestThrow = 500;
constexpr float fall_distance_multiplier = 0.3f;
constexpr float kLyingTime = 2;
constexpr float kSparksHeight = 1;
const glm::vec3 kBack{0, 0, -20};

}  // namespace

void UnitCyborg::setSettings(const std::string& name) {
    UnitTech::setSettings(name);
    attackAniSpeed = XMLTest::GetFloat(name, "AttackAniSpeed");
}

void UnitCyborg::Load() {
    UnitTech::Load();
    particlesName = "cyborg";
}

// The attack

void UnitCyborg::OnSearch() {
    if (IsWithin(distanceAttack)) OnFind();
}

void UnitCyborg::OnFind() {
    UnitTech::OnFind();
    Attack();
}

void UnitCyborg::OnAttacking() {
    // Only the leap carries it forward; the other combos are struck on the spot.
    if (jumpForward) controller->walk(object().forward() * speed * jumpSpeedKoef);
}

void UnitCyborg::Attack() {
    // The exchange returns the old flag while setting it, so the first attack is the leap and
    // later ones are drawn by chance. The end of a beam clears the flag, so it leaps again after a
    // throw.
    jumpForward = !std::exchange(attack4made, true);
    // The same share given twice makes two blows land at the same moment.
    if (jumpForward) return Strike("attack4", {kLateBlow, kLateBlow});

    switch (engine::rulesRandom().whole(1, 3)) {
        case 1: return Strike("attack1", {kLateBlow, kLateBlow});
        case 2: return Strike("attack2", {kEarlyBlow, kLateBlow});
        default: return Strike("attack3", {kEarlyBlow, kLateBlow}, kFlurryPasses);
    }
}

// With a clip of 2 seconds, the flurry's three passes strike at 0.9, 1.8, 2.9, 3.8, 4.9 and 5.8.
// Stop follows at 6, and the next attack after the usual wait.
void UnitCyborg::Strike(std::string_view clip, std::initializer_list<float> blows, int passes) {
    aniTime = FadeTo(clip, attackAniSpeed);
    for (int pass = 0; pass < passes; ++pass) {
        for (const float blow : blows) callAfter((static_cast<float>(pass) + blow) * aniTime, &UnitCyborg::DoDamage);
    }
    const float end = static_cast<float>(passes) * aniTime;
    callAfter(end, &UnitCyborg::Stop);
    callAfter(end + waitBeforeAttacks, &UnitCyborg::Attack);
}

// Has to name each method that Strike queues; one left out would still fire during a shock or a
// fall.
void UnitCyborg::CancelAttack() {
    cancelCall(&UnitCyborg::DoDamage);
    cancelCall(&UnitCyborg::Stop);
    cancelCall(&UnitCyborg::Attack);
}

void UnitCyborg::DoDamage() {
    UnitTech::DoDamage();
    PlayClip(Blow);
    CreateEffect();
}

void UnitCyborg::CreateEffect() {
    const engine::Placement fist{.position = object().toWorld({effectCreateLeft ? dist : -dist, 0, 2 * dist}),
                                 .rotation = object().rotation()};
    if (effectHitPrefab) engine::instantiate(*effectHitPrefab, fist);
    if (!effectSplashPrefab) return;
    engine::instantiate(*effectSplashPrefab, fist);
    effectCreateLeft = !effectCreateLeft;
}

// Lightning

void UnitCyborg::TakeChannelDamage(IChannelDamageDealer& dealer) {
    if (ExplodeIfDead()) return;
    // The attack is broken off and the shock clip started once per hold, while HitLightning below
    // runs on each call.
    if (state != States::Attacked) {
        Interrupt();
        aiScript->Stop();
        state = States::Attacked;
        FadeTo("shock", aniSpeed);
    }
    HitLightning(dealer);
}

void UnitCyborg::StopTakeChannelDamage(IChannelDamageDealer& /*dealer*/, float channelTime) {
    if (ExplodeIfDead()) return;
    attack4made = false;
    state = States::Fall;
    // A bolt of 1 second gives 300 * 0.3 = 90. One of 2 seconds would give 600, is capped at 500
    // and ends as 150.
    fallSpeed = glm::min(kThrowPerSecond * channelTime, kHardestThrow) * fall_distance_multiplier;
    aniTime = FadeTo("fall", aniSpeed);
    // Spreads the braking over the clip so that the slide ends with it: 90 over 1.5 seconds loses
    // 60 each second.
    minusFallSpeed = fallSpeed / aniTime;

    callAfter(kLanding * aniTime, &UnitCyborg::CreateSparksFall);
    callAfter(aniTime, &UnitCyborg::StopFall);
    callAfter(aniTime + kLyingTime, &UnitCyborg::Stand);
    PlayClip(Thrown);
    channelDamageStop = true;
    EndLightning(channelTime);
}

void UnitCyborg::OnFall() {
    controller->walk(-object().forward() * fallSpeed);
    fallSpeed -= minusFallSpeed * engine::frameTime();
}

void UnitCyborg::CreateSparksFall() {
    if (!effectHitPrefab) return;
    const glm::vec3 angles = engine::toEuler(object().rotation());
    engine::instantiate(*effectHitPrefab,
                        {.position = glm::vec3(Position().x, kSparksHeight, object().toWorld(kBack).z),
                         .rotation = engine::fromEuler({angles.x, 180 - angles.y, angles.z})});
}

void UnitCyborg::StopFall() {
    state = States::Idle;
    // Reading the flag also clears it, so the smoke and the sound come once per throw.
    if (std::exchange(channelDamageStop, false)) PlayFall();
}

void UnitCyborg::PlayFall() {
    CommonResources::Play(EffectSound::Fireworks);
    engine::instantiate(*CommonResources::instance->smokeVandal).ShowSmoke(object());
}

void UnitCyborg::Stand() {
    aniTime = CutTo("stand", aniSpeed);
    callAfter(aniTime, &UnitCyborg::BeginReSearch);
}

void UnitCyborg::Burst() {
    UnitTech::Burst();
    // Blow is 0 and Thrown is 1, which leaves 2 to 4 for the crashes. The draw uses the looks
    // generator, apart from the rules one that picks attacks.
    PlayClip(engine::looksRandom().whole(FirstCrash, LastCrash));
}

}  // namespace arkon
