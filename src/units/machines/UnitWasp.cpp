/*
 * Flies a drone along timed curves: Follow stores a path with its phase, and Search samples it
 * each frame. The end of a phase is a separate delayed call, so a path and its call must be timed
 * together. An approach leads through ActionEnd to the beam; a bolt leads to Fall, then
 * StartStandUp, a climb in Stand and, through ActionEnd, a new approach. Whatever breaks off a
 * flight must also drop the pending calls, or a step of the old flight would cut into the new one.
 */
#include "units/machines/UnitWasp.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "battle/effects/LaserEffect.h"
#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/world/CameraQuake.h"
#include "core/timing/UIAnimation.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Time.h"
#include "units/base/Frost.h"
#include "units/remains/RagDollScript.h"

namespace arkon {
namespace {

constexpr float kTurningX = 100;  ///< From beyond it, it swerves toward the camera; otherwise away.
constexpr float kCrestDip = 20;   ///< It settles this far from the crest of a climb.
constexpr float kOvershoot = 0.1f;
constexpr float kSettleTime = 0.05f;

constexpr float kDropTime = 0.3f;
constexpr float kSkidTime = 0.4f;
constexpr int kSkidAside = 10;

constexpr float kIceHeight = 10;
constexpr Span kIceScale{2, 2.5f};
constexpr Span kBlastDelay{0.05f, 0.25f};

}  // namespace

void UnitWasp::Load() {
    UnitTechFly::Load();
    StopLaser();
    particlesName = "vandal";
    FlyToArkon();
}

void UnitWasp::TargetArkon() {
    HeadFor(HoverX());
    // Must follow HeadFor, which sets the `target.x` used here.
    arkonChannel = FindChannelArkon(target.x);
}

void UnitWasp::Search() {
    if (moveState != MoveState::Idle) {
        curveTime += engine::frameTime();
        SetPosition(positionCurves.At(curveTime));
    }
    // Fall sets the state Fall, so a drop under way doesn't start another one here on every frame.
    if (moveState == MoveState::FallBack && state != States::Fall) {
        const auto band = Level::CollisionBorder();
        if (Position().z < band.zMin || Position().z > band.zMax) {
            // Drops the StartStandUp booked by the earlier drop, which would otherwise come too
            // soon in the new one.
            UIAnimation::StopAllCalls(*this);
            Fall(FallZDist);
        }
    }
    if (state == States::Attacking) OnAttacking();
}

// Flying

float UnitWasp::HoverX() const {
    // With an offset of 80, a wasp at x 150 hovers at 70 and one at 40 hovers at 120.
    return Position().x + (Position().x > kTurningX ? -xSpawnOffset : xSpawnOffset);
}

float UnitWasp::HoverZ() const {
    return TowerPosition().z + (Position().z < TowerPosition().z ? -distanceAttack : distanceAttack);
}

float UnitWasp::TopHeight() const {
    // Stand ends its climb at this height and FlyToArkon begins there, so the two paths join
    // without a jump. With `heightSpawn` at 100 it is 180.
    return 2 * heightSpawn - kCrestDip;
}

void UnitWasp::Follow(MoveState phase, FlightPath path) {
    moveState = phase;
    positionCurves = std::move(path);
    curveTime = 0;
}

void UnitWasp::FlyToArkon() {
    PlayState("Run", aniSpeed);
    SetCurrentSpeed(speed);

    const glm::vec3 from = Position();
    const float fromWall = from.z - TowerPosition().z;
    // From 900 units off, with a range of 200 and a speed of 350, the approach takes 2 seconds.
    // Stand uses the stored time again for its own way back to the hover point.
    const float time = globalMoveTime = (glm::abs(fromWall) - distanceAttack) / currentSpeed;
    // The path runs a tenth of a unit too near the wall, on whichever side it flies, and eases
    // back in the last 0.05 seconds.
    const float pastHover = HoverZ() + (fromWall < 0 ? kOvershoot : -kOvershoot);
    Follow(MoveState::MoveToArkon, {.x = {{0, from.x}, {time, HoverX()}},
                                    .y = {{0, TopHeight()}, {time / 2, heightSpawn}, {time, from.y}},
                                    .z = {{0, from.z}, {time - kSettleTime, pastHover}, {time, HoverZ()}}});
    UIAnimation::DoCall(*this, [this] { ActionEnd(); }, time);
}

void UnitWasp::ActionEnd() {
    if (moveState == MoveState::StandUp) {
        FlyToArkon();
    } else if (moveState == MoveState::MoveToArkon) {
        Attack();
    }
}

void UnitWasp::Stop() {
    StopLaser();
    UnitTechFly::Stop();
}

// The beam

void UnitWasp::Attack() {
    PlayState("Attack", aniSpeed);
    state = States::Attacking;
}

void UnitWasp::StartLaserShoot() {
    const glm::vec3 spot{target.x, 0, ArkonScript::GetZWallForAxeX(Position().x)};
    laser->object().setPosition(eye->position());
    laser->ShootToTarget(spot);
    sparks->setPosition(spot);
    sparks->setActive(true);

    audioSource = SoundRK::CreateSound(Clip(BeamStart), false, -1, audioVolume);
    if (audioSource) {
        // The loop is queued to come in once the opening clip has run its length.
        if (Clip(BeamLoop)) audioSource->PlayNew(Clip(BeamLoop), true, Clip(BeamStart)->length());
        audioSource->object().setParent(object());
    }
    channelTimeBegin = engine::realTime();
}

void UnitWasp::StopLaser() {
    laser->Stop();
    sparks->setActive(false);
    if (audioSource) audioSource->Destroy();
    // StopLaser is called from many places, often with no beam on; clearing the reference keeps a
    // second call from destroying the same sound twice.
    audioSource = nullptr;
}

void UnitWasp::DoDamage() {
    // The part of the tower it was burning may have fallen since the last frame, so another is
    // looked up at the same x.
    if (!arkonChannel || !arkonChannel->IsLive()) arkonChannel = FindChannelArkon(target.x);
    MakeChannelDamage(*arkonChannel);
}

void UnitWasp::MakeChannelDamage(IChannelDamageTaker& taker) {
    // Damage counts per second here: 60 at a frame of 0.02 seconds takes 1.2 life. The loss comes
    // before the taker is told, so its reaction sees the life that is left. A frame of no length
    // costs nothing and brings no reaction.
    taker.LoseLife(Damage() * engine::frameTime());
    if (engine::frameTime() > 0) taker.TakeChannelDamage(*this);
}

void UnitWasp::MakeDamage(IDamageTaker& taker) {
    taker.LoseLife(Damage() * engine::frameTime());
    if (engine::frameTime() > 0) taker.TakeDamage(*this);
}

float UnitWasp::ChannelTime() const {
    return static_cast<float>(engine::realTime() - channelTimeBegin);
}

// Down and up again

void UnitWasp::TakeChannelDamage(IChannelDamageDealer& /*dealer*/) {
    // Checked ahead of the state, so a bolt that goes on striking can still kill a wasp it has
    // already stunned.
    if (CheckDeath()) return DieAnimation(true);
    if (state == States::Attacked) return;
    UIAnimation::StopAllCalls(*this);
    // With no phase to follow, Search leaves it hanging where it was struck until
    // StopTakeChannelDamage lets it drop.
    moveState = MoveState::Idle;
    state = States::Attacked;
    PlayState("Shock", aniSpeed);
    StopLaser();
    hitLook.Show(true);
}

void UnitWasp::StopTakeChannelDamage(IChannelDamageDealer& /*dealer*/, float /*channelTime*/) {
    if (CheckDeath()) return DieAnimation(true);
    Fall(FallZDist);
}

void UnitWasp::Fall(float distBack) {
    state = States::Fall;
    PlayState("Fallback", aniSpeed);
    StopLaser();
    jetFire->setActive(false);

    const glm::vec3 from = Position();
    const auto aside = static_cast<float>(engine::rulesRandom().whole(-kSkidAside, kSkidAside - 1));
    // The push is measured along its own facing, so it goes backward from either side of the wall,
    // or forward if `fallBack` is set. The height takes 0.3 seconds and this 0.4, so it still
    // skids for a moment after it lands.
    const float rest = object().toWorld({0, 0, fallBack ? distBack : -distBack}).z;
    Follow(MoveState::FallBack, {.x = PacedCurve(from.x, from.x + aside, kDropTime),
                                 .y = PacedCurve(from.y, groundYPos, kDropTime),
                                 .z = PacedCurve(from.z, rest, kSkidTime)});

    const auto land = [this] {
        groundedSmokePS->setActive(true);
        hitSmokePS->setActive(true);
    };
    UIAnimation::DoCall(*this, land, kDropTime);
    UIAnimation::DoCall(*this, [this] { StartStandUp(); }, groundedTime);
}

void UnitWasp::StartStandUp() {
    PlayState("StandUp", aniSpeed);
    hitLook.Show(false);
}

void UnitWasp::Stand() {
    // In this state Search doesn't work the beam, so it can't burn the wall while it climbs.
    state = States::Fall;
    const glm::vec3 from = Position();
    // With `heightSpawn` at 100 and 1.5 seconds to climb, it peaks at 200 after 0.75 seconds and
    // settles to 180. The single x key holds it in its column.
    Follow(MoveState::StandUp, {.x = {{0, from.x}},
                                .y = {{0, from.y}, {flyUpTime / 2, 2 * heightSpawn}, {flyUpTime, TopHeight()}},
                                .z = PacedCurve(from.z, HoverZ(), globalMoveTime)});
    UIAnimation::DoCall(*this, [this] { ActionEnd(); }, flyUpTime);
}

// The end

void UnitWasp::TakeForce(IForceDealer& dealer) {
    UnitTechFly::TakeForce(dealer);
    // Otherwise a booked ActionEnd or StartStandUp would act on a wasp that the force already has.
    UIAnimation::StopAllCalls(*this);
    StopLaser();
}

void UnitWasp::Froze(float /*time*/) {
    if (IsDead()) return;
    // Marked before DropInIce, which releases the rag doll and ends the wasp.
    if (ragdoll) ragdoll->get<RagDollScript>()->iceExplosion = true;
    DropInIce(frost::MakeBlock(Position() + engine::kUp * kIceHeight,
                               engine::looksRandom().real(kIceScale.low, kIceScale.high)));
}

void UnitWasp::Burst() {
    // The blast goes first because the base Burst ends in Death. ForceExplosion calls the same
    // blast by itself, without killing the wasp.
    ViewSplashExplosion();
    UnitTechFly::Burst();
}

void UnitWasp::ViewSplashExplosion() {
    Detonate(engine::instantiate(CommonResources::instance->GetWaspSplash()), kBlastHeight, kBlastDelay.Draw());
    CameraQuake::instance->AddQuake(0.7f, 0.7f, 0.5f);
}

}  // namespace arkon
