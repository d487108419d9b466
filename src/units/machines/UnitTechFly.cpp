/*
 * Moves a machine by easing it toward `moveTo`, with z as its distance from the wall. HeadFor sets
 * both `target` and `moveTo`, and OnSearch drifts there until the range is reached. Stop replaces
 * `moveTo` with a nearby hover point, which OnIdle closes in on before it attacks; BeginReSearch
 * points it back at `target`.
 */
#include "units/machines/UnitTechFly.h"

#include "battle/effects/IceExplosion.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Time.h"
#include "units/base/Frost.h"
#include "units/remains/Remains.h"

namespace arkon {
namespace {

constexpr float kStoppingDistance = 20;
constexpr float kHoverTolerance = 15;
constexpr float kIceClipSpeed = 5;

}  // namespace

void UnitTechFly::Load() {
    UnitTech::Load();
    flyable = true;
}

void UnitTechFly::TargetArkon() {
    HeadFor(Position().x);
}

void UnitTechFly::HeadFor(float x) {
    arkon = FindArkon(Position().x);
    target = {x, Position().y, TowerPosition().z};
    moveTo = target;
    object().lookAt(target);
}

void UnitTechFly::Moving() {
    // At a `currentSpeed` of 0.5, a frame of 0.02 seconds covers a hundredth of the way left. The
    // drift only creeps up on its goal, which is why OnIdle accepts a distance of under 15.
    SetPosition(engine::lerp(Position(), moveTo, currentSpeed * engine::frameTime()));
}

void UnitTechFly::OnSearch() {
    if (IsWithin(distanceAttack)) {
        OnFind();
    } else {
        Moving();
    }
}

void UnitTechFly::OnIdle() {
    Moving();
    if (glm::abs(Position().z - moveTo.z) < kHoverTolerance) OnFind();
}

void UnitTechFly::OnFind() {
    SetCurrentSpeed(0);
    state = States::Attacking;
}

void UnitTechFly::Stop() {
    if (IsDead()) return;
    state = States::Idle;
    Animate("idle", "Idle", aniSpeed);
    // Within range it hovers where it is, so OnIdle attacks on its next run; from farther off it
    // first goes on 20 units the way it faces.
    moveTo = Position();
    if (Position().z - TowerPosition().z > distanceAttack) moveTo += object().forward() * kStoppingDistance;
}

void UnitTechFly::BeginReSearch() {
    if (IsDead()) return;
    CancelAttack();
    state = States::Searching;
    Move();
    moveTo = target;
}

void UnitTechFly::Froze(float /*time*/) {
    if (!IsDead()) DropInIce(frost::MakeBlock(Position(), DeviceScale()));
}

void UnitTechFly::DropInIce(engine::SceneObject& block) {
    engine::ClipPlayer& growth = *block.get<IceExplosion>()->iceAni;
    growth.setSpeed("ice", kIceClipSpeed);
    growth.play("ice");

    // The rag doll is released before Death so that it can fall by itself, and it takes the ice
    // along. Without a rag doll the ice hangs on the machine.
    if (ragdoll) remains::Release(*ragdoll);
    block.setParent(ragdoll ? *ragdoll : object());
    Death();
}

}  // namespace arkon
