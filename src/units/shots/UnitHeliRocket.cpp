/*
 * Flies a helicopter's rocket along three timed curves, and lands its damage by a timer of the
 * same length instead of by collision. The launch clears `ready`, which lets onUpdate move it. The
 * hit then either puts it back in its slot for another launch or destroys it.
 */
#include "units/shots/UnitHeliRocket.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "units/machines/UnitHeli.h"

namespace arkon {
namespace {

constexpr float kBlastRadius = 50;

}  // namespace

void UnitHeliRocket::ShootToTarget(glm::vec3 point) {
    object().setParent(nullptr);
    target = point;
    inTime = 0;
    object().lookAt(target);

    // It creeps off the rail, and covers nearly all of the way at the very end.
    const auto course = [this](int axis) {
        // Over 100 units in 2 seconds, it has covered 5 after 1 second and 20 after 1.6.
        return PacedCurve(Position()[axis], target[axis], time, {{0.5f, 0.05f}, {0.8f, 0.2f}});
    };
    positionAxes = {course(0), course(1), course(2)};
    ready = false;
    trail->play();
    callAfter(time, &UnitHeliRocket::DoDamage);
}

void UnitHeliRocket::onUpdate() {
    if (ready) return;
    inTime += engine::frameTime();
    object().setPosition(positionAxes.At(inTime));
}

void UnitHeliRocket::DoDamage() {
    MakeDamage(FindTaker());
    engine::instantiate(CommonResources::instance->GetRandomSplash()).DoDamage(damage, kBlastRadius, Position());
    if (heli && heli->HasShotFor(*this)) {
        ReturnToSlot();
    } else {
        object().destroy();
    }
}

void UnitHeliRocket::ReturnToSlot() {
    // Keeps onUpdate from writing a point of the old course over the slot's position.
    ready = true;
    trail->stop();
    object().setParent(slotBack);
    object().setLocalPosition({});
    object().setLocalRotation(engine::kNoRotation);
}

}  // namespace arkon
