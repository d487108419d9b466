// How a foot soldier is knocked down, and gets up again.
#include <algorithm>

#include <fmt/format.h>

#include "battle/effects/CommonResources.h"
#include "battle/effects/SmokeVandal.h"
#include "battle/level/Level.h"
#include "units/base/MyRunOver.h"
#include "units/infantry/Infantry.h"

namespace arkon {
namespace {

using FallTo = Infantry::FallTo;

constexpr float kHardestKnock = 250;
constexpr float kKnockPerSecond = 30;  ///< Of lightning contact.
constexpr float kBounceKnock = 20;
constexpr float kThudAt = 0.7f;  ///< A share of the fall clip.

// Each frame on the ground starts a new slide toward a point this far off.
constexpr float kShortSlide = 15;
constexpr int kLeastSlide = 20;
constexpr int kMostSlide = 29;
constexpr float kSlidePerPower = 0.5f;
constexpr float kSlideTime = 0.5f;

constexpr int kStandUpClips = 2;
constexpr float kStandUpTime = 1;
constexpr float kFlightShare = 1.5f;  ///< Of the field's half-width: well beyond its edge.

FallTo Turned(FallTo direction, int sign) {
    // Relies on Back being -1 and Forward 1. The sign has to be 1 or -1, or the result is neither
    // of the two.
    return static_cast<FallTo>(static_cast<int>(direction) * sign);
}

std::string_view NameOf(FallTo direction) {
    return direction == FallTo::Back ? "Back" : "Forward";
}

}  // namespace

// What knocks it down

void Infantry::TakeDamage(IDamageDealer& /*dealer*/) {
    if (IsDead()) return;
    if (CheckDeath()) return DieAnimation(true);
    // Interrupt and Stagger clear what it was doing before Fall queues the calls of the new fall.
    Interrupt();
    Stagger();
    Fall(FallTo::Forward);
}

void Infantry::Stagger() {
    // A soldier held down by an earthquake keeps this state, because IsPinnedDown reads it and
    // Fall then queues no getting up.
    if (state == States::Quakeed) {
        aiScript->Stop();
        SetCurrentSpeed(0);
    } else if (state != States::Attacked) {
        Stop();
        state = States::Attacked;
    }
}

void Infantry::TakeChannelDamage(IChannelDamageDealer& /*dealer*/) {
    if (IsDead()) return;
    if (CheckDeath()) return DieAnimation(true);
    Interrupt();
    Shock();
}

void Infantry::Shock() {
    // Contact can be reported again and again. Only the first report stops the soldier, while the
    // clip restarts each time.
    if (state != States::Attacked) {
        Stop();
        state = States::Attacked;
    }
    aniTime = CutTo("shock", aniSpeed);
}

void Infantry::StopTakeChannelDamage(IChannelDamageDealer& /*dealer*/, float channelTime) {
    if (IsDead() || !enabled()) return;  // Ice or the grab has taken it from the bolt.
    // Leaves the Attacked state that Shock set, before the fall begins.
    state = States::Idle;
    channelDamageStop = true;
    if (!isIgnite) needShowHit = true;
    isFallFromExplosion = false;
    // A contact of 5 seconds gives a knock of 150. One of 10 seconds would give 300, which Fall
    // caps at 250.
    Fall(FallTo::Back, kKnockPerSecond * channelTime);
}

void Infantry::TakeBeginEarthQuake(IEarthQuakeDealer& dealer) {
    if (state == States::Fall || state == States::Quakeed || IsDead()) return;
    if (IsFrozen()) return DieAnimation(false);
    // Drops a StandUp or an attack queued earlier, which would get it up during the earthquake.
    cancelCalls();
    // Both flags are set before TakeDamage, because the fall it starts reads them: no getting up,
    // and only a short slide.
    isEarthQuaked = true;
    isFallFromEarthQuake = true;
    TakeDamage(dealer);
}

void Infantry::TakeForce(IForceDealer& dealer) {
    AiControll::TakeForce(dealer);
    if (!IsFrozen()) FadeTo("shock", aniSpeed);
}

// The fall

void Infantry::Fall(FallTo fallTo, float sp) {
    if (IsDead()) return;
    // One that flees has runAway at -1 and its back to the tower, so Forward becomes Back in its
    // own terms.
    fallType = Turned(fallTo, runAway);
    fallSpeed = std::min(sp, kHardestKnock);
    Fall();
}

void Infantry::Fall() {
    // Has to run first: it sets the aniTime and needStandUp that the timings below depend on.
    FallAnimationStart();
    if (channelDamageStop) callAfter(kThudAt * aniTime, &Infantry::PlayFall);
    // The thud belongs to this one fall, so the flag is used up here.
    channelDamageStop = false;

    if (IsPinnedDown()) {
        fallSpeed = 0;
    } else {
        callAfter(aniTime, &Infantry::SetIdle);
        // With a rescuer assigned, it waits for him unless callHelper is off and it is fit to
        // stand up.
        const bool risesByItself = !helper || (!callHelper && needStandUp);
        if (risesByItself && !isIgnite) {
            // After a clip of 1 second it gets up at 2 seconds, or at 2.5 without needStandUp.
            callAfter(aniTime + (needStandUp ? StandUpTimeWait : StandAnkleWait), &Infantry::StandUp);
        }
    }
    // Set last, since IsPinnedDown above still needs the state from before the fall.
    state = States::Fall;
}

void Infantry::FallAnimationStart() {
    // Decided before FallClip is asked, because both the clip and its speed depend on it.
    needStandUp = !isIgnite && !isEarthQuaked;
    PlayFallClip(FallClip());
}

std::string Infantry::FallClip() const {
    return needStandUp ? "fallBack1" : DirectedFallClip();
}

std::string Infantry::DirectedFallClip() const {
    return fmt::format("fall{}1", NameOf(fallType));
}

void Infantry::PlayFallClip(std::string_view clip) {
    aniTime = FadeTo(clip, needStandUp ? aniSpeed : aniSpeed * FallFastAniSpeedScale);
    // Replaces the knock passed to Fall, so even 250 becomes 100 here.
    if (!needStandUp) fallSpeed = FallSpeedSmall;
}

void Infantry::PlayFall() {
    CommonResources::Play(EffectSound::InfantryFall);
    engine::instantiate(*CommonResources::instance->smokeVandal).ShowSmoke(object());
}

void Infantry::OnFall() {
    // Ends the slide begun on the frame before, so that only the newest one moves the soldier.
    engine::killTweens(object());
    if (needShowHit && !isIgnite) Wear(hitMaterial);

    // Taken before the bounce below can change fallType, so this slide still follows the old
    // direction.
    const glm::vec3 slideTo = SlideTarget();
    const auto screen = Level::CollisionBorder();
    if (Position().z < screen.zMin || Position().z > screen.zMax) Fall(Turned(fallType, -1), kBounceKnock);
    // Comes after the bounce, because Fall sets the state back to Fall.
    if (isEarthQuaked) state = States::Quakeed;

    engine::tweenPosition(object(), slideTo, kSlideTime).ease(engine::Ease::OutCubic);
    if (!isIgnite) ShowStun(true);
}

glm::vec3 Infantry::SlideTarget() const {
    const float way = object().forward().z * static_cast<float>(fallType);
    if (isFallFromExplosion || isFallFromEarthQuake) return Position() + engine::kForward * way * kShortSlide;
    const auto slide = static_cast<float>(engine::rulesRandom().whole(kLeastSlide, kMostSlide));
    // Facing straight along kForward and falling back, way is -1. A roll of 24 and a tower power
    // of 10 then give -24 + 5, a slide of 19 units backward. The power's part is not turned by
    // way.
    return Position() + engine::kForward * (way * slide + kSlidePerPower * static_cast<float>(TowerPower()));
}

// Getting up

void Infantry::StandUp() {
    // Cleared once it rises, so that the earthquake no longer shortens the slide of a later fall.
    isFallFromEarthQuake = false;
    RiseOrCrawl(kStandUpTime);
}

void Infantry::RiseOrCrawl(float seconds) {
    needShowHit = false;
    LookWell();
    if (Life() <= kBadlyHurtShare * lifeMax) return CrawlAway();

    state = States::Idle;
    FadeTo(StandUpClip(engine::rulesRandom().whole(1, kStandUpClips)), 1);
    // The search starts after the seconds given, whatever the length of the clip. Rise waits for
    // the clip instead.
    aniTime = seconds;
    callAfter(aniTime, &Infantry::BeginReSearch);
}

void Infantry::Rise(int clipNumber) {
    state = States::Idle;
    aniTime = FadeTo(StandUpClip(clipNumber), aniSpeed);
    callAfter(aniTime, &Infantry::BeginReSearch);
}

std::string Infantry::StandUpClip(int number) const {
    return fmt::format("standUp{}{}", NameOf(fallType), number);
}

void Infantry::CrawlAway() {
    ShowStun(false);
    Move();
    // Half of those not yet in flight crawl on to the target. One that already flees doesn't turn
    // back.
    if (runAway > 0 && engine::rulesRandom().chance(0.5f)) {
        state = States::Searching;
        aiScript->Find(target);
    } else {
        aiScript->Find(PointBeyondField(kFlightShare));
        state = States::RunAway;
        runAway = -1;
    }
}

glm::vec3 Infantry::PointBeyondField(float share) const {
    const auto& field = Level::instance->playingBorder;
    const glm::vec3 here = Position();
    // With field.z at 0, zDif at 100 and a share of 1.5, a soldier at z 30 gets 150 and one at -30
    // gets -150. Exactly on the middle line it goes to the negative side.
    return {here.x, here.y, field.z + (here.z > field.z ? share : -share) * field.zDif};
}

}  // namespace arkon
