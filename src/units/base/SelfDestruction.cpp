#include "units/base/SelfDestruction.h"

#include "battle/level/Level.h"
#include "units/base/AiControll.h"

namespace arkon {
namespace {

constexpr float kFirstCheck = 10;  ///< Seconds.
constexpr float kCheckPeriod = 2;
constexpr float kMarginShare = 0.5f;  ///< Of the field's half-depth, beyond its near and far edges.

}  // namespace

void SelfDestruction::onStart() {
    DoCheckDelay(kFirstCheck);
}

void SelfDestruction::DoCheckDelay(float delay) {
    cancelCalls();
    callRepeatedly(delay, kCheckPeriod, &SelfDestruction::Check);
}

bool SelfDestruction::IsOffField(glm::vec3 point) {
    const auto& field = Level::instance->playingBorder;
    const float margin = kMarginShare * field.xDif;
    return point.x < field.xMin - margin || point.x > field.xMax + margin || point.z < field.zMin ||
           point.z > field.zMax || point.y < AiControll::TowerPosition().y;
}

void SelfDestruction::Check() {
    if (!object().activeInScene() || object().isDoomed() || !IsOffField(object().position())) return;
    if (const auto unit = object().get<AiControll>()) {
        if (unit->IsDead()) return;  // It is melting into the ground, and has yet to pay.
        Level::instance->AddRunAway(unit->unitName);
    }
    object().destroy();
}

}  // namespace arkon
