/*
 * Fires a helicopter's rockets from its two slots in turn, then looks for a new position or
 * leaves. Load and BeginReSearch each queue a Stop; OnFind drops whatever is queued and starts
 * Attack, which after each shot queues exactly one next step: another Attack, a new search or
 * GoAway.
 */
#include "units/machines/UnitHeli.h"

#include "core/settings/XMLTest.h"
#include "engine/scene/Time.h"
#include "units/shots/UnitHeliRocket.h"

namespace arkon {
namespace {

constexpr float kSpeedOfUnitDrift = 250;  ///< The balance's speed that gives a drift rate of 1.
const glm::vec3 kHome{0, 0, -1000};

}  // namespace

void UnitHeli::setSettings(const std::string& name) {
    UnitTechFly::setSettings(name);
    rocketCount = XMLTest::GetInt(name, "Shots");
}

void UnitHeli::Load() {
    UnitTechFly::Load();
    // Turns the balance's figure into a drift rate: 500 becomes 2.
    speed /= kSpeedOfUnitDrift;
    SetCurrentSpeed(speed);
    callAfter(waitBeforeAttacks, &UnitHeli::Stop);
    particlesName = "heli";
}

void UnitHeli::BeginReSearch() {
    UnitTechFly::BeginReSearch();
    callAfter(waitBeforeAttacks, &UnitHeli::Stop);
}

void UnitHeli::OnFind() {
    CancelAttack();
    UnitTechFly::OnFind();
    Attack();
}

void UnitHeli::CancelAttack() {
    cancelCall(&UnitHeli::Stop);
    cancelCall(&UnitHeli::Attack);
    cancelCall(&UnitHeli::BeginReSearch);
    cancelCall(&UnitHeli::GoAway);
}

void UnitHeli::Attack() {
    if (rocketCount <= 0) return callAfter(waitBeforeAttacks, &UnitHeli::GoAway);

    // Four shots go to sides 1, 0, 1, 0. After side 0 a pair is complete, so it searches again
    // before the next.
    const std::size_t side = static_cast<std::size_t>(rocketCount - 1) % kSlots;
    UnitHeliRocket& rocket = *rockets[side];
    // A rocket that isn't ready costs no shot; the same side is tried again after the wait.
    if (!rocket.IsReady()) return callAfter(waitBeforeAttacks, &UnitHeli::Attack);

    --rocketCount;
    rocket.heli = this;
    rocket.damage = damage;
    rocket.slotBack = slots[side];
    rocket.ShootToTarget(target);

    if (rocketCount == 0) {
        callAfter(waitBeforeAttacks, &UnitHeli::GoAway);
    } else if (side == 0) {
        callAfter(waitBeforeAttacks, &UnitHeli::BeginReSearch);
    } else {
        callAfter(waitBeforeAttacks, &UnitHeli::Attack);
    }
}

// With two shots left both rockets have one to come; with one left, only the first does.
bool UnitHeli::HasShotFor(const UnitHeliRocket& rocket) const {
    // The very last shot is the first rocket's.
    return rocketCount > (&rocket == rockets.front().get() ? 0 : 1);
}

void UnitHeli::GoAway() {
    state = States::RunAway;
    target = object().toWorld(kHome);
    lookTo = engine::lookRotation(target - Position());
    Move();
    // Set after Move(), so that the way home is what moveTo holds in the end.
    moveTo = target;
}

void UnitHeli::OnRunAway() {
    Moving();
    // Turns by a share of what remains: at speed 10 and a frame of 0.02 seconds, a fifth each
    // time, so the turn eases out.
    object().setRotation(engine::nlerp(object().rotation(), lookTo, rotationSpeed * engine::frameTime()));
}

}  // namespace arkon
