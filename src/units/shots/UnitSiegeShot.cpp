/*
 * Sends a shell level along z to the wall, moving it by its speed each frame while a timer worked
 * out at launch decides when it hits. The hit damages the tower, shows the impact and ends the
 * shell, but lets its trails fade behind it.
 */
#include "units/shots/UnitSiegeShot.h"

#include "battle/tower/ArkonScript.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace arkon {
namespace {

constexpr std::size_t kImpactSound = 0;
constexpr float kTrailFade = 1;  ///< Seconds.

}  // namespace

void UnitSiegeShot::ShootToTarget(glm::vec3 /*point*/) {
    object().setActive(true);
    const glm::vec3 start = Position();
    target = {start.x, start.y, ArkonScript::GetZWallForAxeX(start.x)};
    object().lookAt(target);
    // The target differs from the start in z alone, so 300 units at a speed of 150 take 2 seconds.
    // `speed` must be above 0 by now.
    callAfter(glm::abs(target.z - start.z) / speed, &UnitSiegeShot::DoDamage);
}

void UnitSiegeShot::onUpdate() {
    object().moveLocal(engine::kForward * speed * engine::frameTime());
}

void UnitSiegeShot::DoDamage() {
    MakeDamage(FindTaker());
    PlayClip(kImpactSound);
    engine::instantiate(*iskres, {.position = Position(), .rotation = engine::kNoRotation});
    for (const auto& trail : trails) {
        trail->stop();
        trail->object().setParent(nullptr);
        trail->object().destroy(kTrailFade);
    }
    object().destroy();
}

}  // namespace arkon
