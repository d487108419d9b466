/*
 * Brings a rescuer in from the edge of the field to a fallen soldier, then backs out with the body
 * until it is out of sight. AnswerCall places it and FindVandal records the target; OnFind swaps
 * the soldier for his rag doll, and OnAttacking drags that along frame by frame. Force and death
 * both go through GiveUp first, so the burden is let go before the base class acts.
 */
#include "units/infantry/UnitVandalHelper.h"

#include "battle/level/Level.h"
#include "engine/physics/CharacterMover.h"
#include "units/remains/RagDollScript.h"
#include "units/remains/Remains.h"

namespace arkon {
namespace {

constexpr float kPickUpReach = 20;
constexpr float kFlightShare = 2;  ///< Of the field's half-width.
constexpr float kCarryingSpeedShare = 0.5f;
constexpr int kStandUpClips = 2;

// From the way a hidden rag doll stands to the way it is dragged
const glm::vec3 kLowerBody{0, -5, 0};
const glm::vec3 kLayBodyDown{-90, 0, 0};
const glm::vec3 kInFront{0, 0, 10};

}  // namespace

void UnitVandalHelper::AnswerCall(UnitVandal& soldier) {
    const auto& field = Level::instance->playingBorder;
    const glm::vec3 there = soldier.Position();
    callHelper = true;
    // The tower's z decides the edge: a soldier at a smaller z is reached from zMin, any other
    // from zMax.
    SetPosition({there.x, heightSpawn, there.z < TowerPosition().z ? field.zMin : field.zMax});
    FindVandal(soldier);
}

void UnitVandalHelper::FindVandal(UnitVandal& soldier) {
    vandalToSave = soldier;
    savedName = soldier.unitName;
    distanceAttack = kPickUpReach;
}

// On the way

void UnitVandalHelper::TargetArkon() {
    arkon = FindArkon(Position().x);
    if (!vandalToSave) return RunAway();
    SteerTo({vandalToSave->Position().x, Position().y, vandalToSave->Position().z});
}

void UnitVandalHelper::Move() {
    AiControll::Move();  // NOLINT(bugprone-parent-virtual-call): a rescuer never crawls.
}

void UnitVandalHelper::OnSearch() {
    if (!CanSave()) RunAway();
    UnitVandal::OnSearch();
}

void UnitVandalHelper::RunAway() {
    runAway = -1;
    state = States::RunAway;
    SteerTo(PointBeyondField(kFlightShare));
    Move();
}

void UnitVandalHelper::StandUp() {
    if (!needStandUp) return BeginReSearch();
    Rise(engine::rulesRandom().whole(1, kStandUpClips));
}

// Carrying

void UnitVandalHelper::OnFind() {
    Stop();
    if (!CanSave()) return RunAway();
    state = States::Attacking;
    PickUp();
    life = 0;  // It stays alive, but with its hands full any hit is the end of it.
    object().lookAt(PointOnWall());
    SwitchRagdollAndGoAway();
}

void UnitVandalHelper::PickUp() {
    vandalToSave->SetLife(-1);
    if (const auto doll = vandalToSave->RagDoll()) {
        remains::Release(*doll);
        doll->moveLocal(kLowerBody);
        doll->rotate(kLayBodyDown);
        doll->setParent(object());
        connect = doll->get<RagDollScript>();
        connect->SetDone(true);
    }
    // Comes last: by now the doll hangs on the rescuer, so it doesn't go with the soldier's
    // object.
    vandalToSave->object().destroy();
}

void UnitVandalHelper::SwitchRagdollAndGoAway() {
    aniTime = CutTo("goBackHelp", aniSpeed);
}

void UnitVandalHelper::OnAttacking() {
    // OnFind turned it to face the wall, so walking against its forward takes it away from there,
    // at half its speed.
    controller->walk(-object().forward() * kCarryingSpeedShare * speed);
    const glm::vec3 here = Position();
    if (connect) {
        engine::SceneObject& doll = connect->object();
        // The body keeps its own height and lies midway in z between the hand and a point 10
        // ahead: 100 and 110 give 105.
        doll.setPosition({here.x, doll.position().y, (hand->position().z + object().toWorld(kInFront).z) / 2});
    }

    const auto& field = Level::instance->playingBorder;
    // It goes only when past the field in z and out of the camera's sight. The doomed check keeps
    // one rescue from being counted twice.
    if ((here.z >= field.zMin && here.z <= field.zMax) || IsSeeByMainCamera(here) || object().isDoomed()) return;
    Level::instance->AddRunAway(savedName);
    object().destroy();
}

// Failing

void UnitVandalHelper::TakeForce(IForceDealer& dealer) {
    if (enabled()) GiveUp();
    UnitVandal::TakeForce(dealer);
}

void UnitVandalHelper::Death() {
    GiveUp();
    UnitVandal::Death();
}

// With both references cleared at the end, a second call does nothing, as when force is followed
// by Death.
void UnitVandalHelper::GiveUp() {
    if (connect) {
        connect->object().setParent({});
        connect->BeginPhase();
    } else if (CanSave() && !vandalToSave->IsFrozen()) {
        vandalToSave->StandUp();
    }
    connect = nullptr;
    vandalToSave = nullptr;
}

}  // namespace arkon
