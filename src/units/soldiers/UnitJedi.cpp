/*
 * Takes a sword fighter from his approach through a single leap to repeated swings at the wall.
 * OnSearch starts the leap, in which a tween moves him while separate timers drive the trail, the
 * glow and the strike. Touching the wall ends the tween and leads to OnFind, after which AttackAni
 * keeps booking itself. Force, death, an explosion and fire break the leap off through EndLeap,
 * whose kill callback restores the height he took off from.
 */
#include "units/soldiers/UnitJedi.h"

#include <array>

#include "battle/level/Level.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/Template.h"

namespace arkon {
namespace {

constexpr float kTrailTime = 0.1f;
constexpr float kTrailWidth = 60;
constexpr Span kQuakeImmunity{0, 0.05f};
constexpr int kLeastCloseIn = 40;
constexpr int kMostCloseIn = 119;

// The leap. Times are seconds from the take-off.
constexpr std::string_view kLeapClip = "attack2";
constexpr float kSoarAt = 0.3f;
constexpr float kTrailOffAt = 0.35f;
constexpr float kStrikeAt = 0.8f;
constexpr float kLeapTime = 1;
// On a level leap the curve gives this point a weight of at most 4/9, a third of the way along, so
// he rises about 76.
constexpr float kLeapLift = 170;  ///< Of the curve's first control point; he rises less than half as high.
constexpr float kTakeOffSpeedShare = 0.1f;
constexpr float kSoarSpeedShare = 3;
constexpr float kSoarClipSpeed = 0.05f;
constexpr float kStrikeClipShare = 2;
constexpr float kStrikeDelay = 0.1f;
constexpr float kStrikeTrailTime = 0.3f;

constexpr float kSwingTime = 0.4f;
constexpr float kBlowAt = 0.5f;  ///< A share of the swing's clip.
const glm::vec3 kSparksPlace{0, 0, 20};

constexpr float kStandUpTime = 2;
constexpr float kFlailLead = 1.6f;

std::string_view NameOf(AiControll::States state) {
    // The names must stand in the order of the States values, as the value is the index. A value
    // past the last name makes `at` throw.
    static constexpr std::array kNames{"Idle", "Searching", "Attacking", "Attacked", "RunAway",
                                       "Fall", "Freeze",    "Dead",      "Quakeed"};
    return kNames.at(static_cast<std::size_t>(state));
}

}  // namespace

void UnitJedi::Load() {
    SoldierKind::Load();
    SetAniSpeed(aniSpeed * speedModifier);
    StopTrail();
    trail->setTime(kTrailTime);
    trail->startWidth = kTrailWidth;
    bodyPS->stop();
    immuneToEarthQuakeTime = kQuakeImmunity.Draw();
    CloseInOnTablet(kLeastCloseIn, kMostCloseIn);
}

// The leap

void UnitJedi::OnSearch() {
    // While isFreezeSpecialWork holds, the leap is put off and not used up: isJumped stays false,
    // so a later search can still start it.
    if (IsInRange(distanceAttack) && !isJumped && !Level::instance->isFreezeSpecialWork) MakeJump();
}

void UnitJedi::MakeJump() {
    PlayClip(Leap);
    isJumped = true;
    SetCurrentSpeed(kTakeOffSpeedShare * speed);
    aniTime = CutTo(kLeapClip, aniSpeed);

    StartTrail();
    // The trail shows from 0 to 0.35 s and again from 0.8 s to about 1.1 s, when the call booked
    // by StrikeFromAbove switches it off.
    callAfter(kTrailOffAt, &UnitJedi::StopTrail);
    callAfter(kStrikeAt, &UnitJedi::StartTrail);
    UIAnimation::DoCall(*this, [this] { Soar(); }, kSoarAt);
    UIAnimation::DoCall(*this, [this] { StrikeFromAbove(); }, kStrikeAt);

    TargetArkon();
    // The height is read now, at the take-off, and only y is put back. A leap that starts at y 0
    // and is cut short at y 60 drops him to y 0 with his x and z kept. Serving both onComplete and
    // onKill, it leaves him on the ground however the tween ends.
    const auto land = [this, ground = Position().y] { SetPosition({Position().x, ground, Position().z}); };
    engine::tweenPath(object(), {{Position() + engine::kUp * kLeapLift, target, target}}, kLeapTime)
        .ease(engine::Ease::Linear)
        .onComplete(land)
        .onKill(land);
}

void UnitJedi::Soar() {
    if (IsDead()) return;
    bodyPS->play();
    SetCurrentSpeed(kSoarSpeedShare * speed);
    // The clip almost stands still from here until StrikeFromAbove speeds it up half a second
    // later, which holds the pose in the air.
    animations->setSpeed(kLeapClip, kSoarClipSpeed);
}

void UnitJedi::StrikeFromAbove() {
    // Booked ahead of the early returns, so that the trail of the strike goes off even when no
    // blow follows.
    callAfter(kStrikeTrailTime, &UnitJedi::StopTrail);
    bodyPS->stop();
    if (Level::instance->isFreezeSpecialWork) return Explosion();
    const bool isFrozenOrHeld = !enabled();
    // He still comes down in these states, but without a blow or its sound.
    if (isFrozenOrHeld || IsDead() || state == States::Quakeed) return;

    animations->setSpeed(kLeapClip, kStrikeClipShare * aniSpeed);
    callAfter(kStrikeDelay, &UnitJedi::DoDamage);
    PlayStrikeSound();
}

void UnitJedi::Touch(const engine::Collider& trigger) {
    // This runs on entry and again while he stays in the trigger, so whatever ArrivesAt lets
    // through books a new swing.
    if (!ArrivesAt(trigger)) return;
    // The tween has to end before he stands and swings, or it would go on moving him towards its
    // target.
    EndLeap();
    OnFind();
}

// At the wall

void UnitJedi::OnFind() {
    StandReady();
    // The clip drawn here only sets the first wait and isn't played. If it takes 1 s and
    // waitBeforeAttacks is 0.5, the first swing starts 1.5 s after his arrival.
    aniTime = ClipTime(DrawAttackClip(), aniSpeed);
    callAfter(aniTime + waitBeforeAttacks, &UnitJedi::AttackAni);
}

void UnitJedi::StandReady() {
    Stop();
    state = States::Attacking;
}

void UnitJedi::Stop() {
    SoldierKind::Stop();
    StopTrail();
}

void UnitJedi::AttackAni() {
    engine::logInfo("OnFind AttackAni state = {}", NameOf(state));
    aniTime = FadeTo(DrawAttackClip(), aniSpeed);
    // For a clip of 0.6 s, the trail starts at about 0.2 s, the blow falls at 0.3 s and the trail
    // ends at 0.39 s. StandReady comes at 0.4 s whatever the clip's length.
    callAfter(startTrail * aniTime, &UnitJedi::StartTrail);
    callAfter(kBlowAt * aniTime, &UnitJedi::DoDamage);
    callAfter(endTrail * aniTime, &UnitJedi::StopTrail);
    callAfter(kSwingTime, &UnitJedi::StandReady);
    // Each swing books the next, so the swinging lasts until this call is cancelled.
    callAfter(aniTime + waitBeforeAttacks, &UnitJedi::AttackAni);
    PlayStrikeSound();
}

void UnitJedi::CancelAttack() {
    // StopTrail is left out on purpose of order: a trail that is already showing still gets
    // switched off at its time. A surviving StandReady would put him back into Attacking after the
    // interruption.
    cancelCall(&UnitJedi::StartTrail);
    cancelCall(&UnitJedi::DoDamage);
    cancelCall(&UnitJedi::StandReady);
    cancelCall(&UnitJedi::AttackAni);
}

void UnitJedi::DoDamage() {
    SoldierKind::DoDamage();
    CreateEffect();
}

void UnitJedi::CreateEffect() const {
    engine::instantiate(*sparks, {.position = object().toWorld(kSparksPlace), .rotation = object().rotation()});
}

void UnitJedi::PlayStrikeSound() const {
    PlayClip(engine::looksRandom().whole(FirstStrike, LastStrike));
}

void UnitJedi::StartTrail() {
    trail->setEnabled(true);
}

void UnitJedi::StopTrail() {
    trail->setEnabled(false);
}

// Being hurt

bool UnitJedi::SurviveHit() {
    if (IsDead()) return false;
    // Death is settled before anything is interrupted. On false the callers do nothing more, so no
    // stagger, shock or fall is laid over the dying.
    if (CheckDeath()) {
        DieAnimation(true);
        return false;
    }
    if (!isIgnite) UIAnimation::StopAllCalls(*this);  // The steps of a burn lead to his death, and must go on.
    Interrupt();
    bodyPS->stop();
    return true;
}

void UnitJedi::TakeDamage(IDamageDealer& /*dealer*/) {
    if (!SurviveHit()) return;
    Stagger();
    aniTime = CutTo("shock", aniSpeed);
    Fall(FallTo::Back);
}

void UnitJedi::TakeChannelDamage(IChannelDamageDealer& /*dealer*/) {
    if (SurviveHit()) Shock();
}

void UnitJedi::TakeForce(IForceDealer& dealer) {
    // A running tween would keep setting his position against the push.
    EndLeap();
    SoldierKind::TakeForce(dealer);
}

void UnitJedi::Froze(float time) {
    StopTrail();
    SoldierKind::Froze(time);
}

void UnitJedi::StandUp() {
    RiseOrCrawl(kStandUpTime);
}

bool UnitJedi::CheckDeath() {
    const bool isKilled = SoldierKind::CheckDeath();
    // A check that he survives leaves the leap alone.
    if (isKilled) EndLeap();
    return isKilled;
}

void UnitJedi::Explosion() {
    // He is grounded first, so that the blast starts from the ground and not from the height of
    // the leap.
    EndLeap();
    SoldierKind::Explosion();
}

void UnitJedi::Ignite() {
    static constexpr BurnPlan kBurn{.time = {2, 2.5f},
                                    .speedShare = {0.4f, 0.6f},
                                    .clipSpeed = {1.5f, 1.5f},
                                    .charLead = {1.3f, 1.5f},
                                    .deathLead = -1,
                                    .bone = "chain_root1"};
    if (IsFrozen() || IsDead()) return;
    EndLeap();
    bodyPS->stop();
    swordObject->setActive(false);
    // A missing bone is only logged, and the burn goes ahead with the same plan.
    if (!animations->object().findChild(kBurn.bone)) engine::logError("HERE2");
    Burn(kBurn);
}

void UnitJedi::Flounder(const BurnPlan& plan, float burnTime) {
    animations->play("run");  // He keeps his composure at first.
    // With a burnTime of 2.2 s he runs for 0.6 s and flails for the remaining 1.6 s.
    FlailAfter(burnTime - kFlailLead, plan.speedShare, plan.clipSpeed);
    SoldierKind::Flounder(plan, burnTime);
}

}  // namespace arkon
