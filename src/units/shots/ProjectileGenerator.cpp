/*
 * Fires a gun's projectiles from a routine that waits before each one: 3 with a delay of 0.2 are
 * out 0.6 seconds after the start.
 */
#include "units/shots/ProjectileGenerator.h"

#include "core/audio/SoundRK.h"
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"

namespace arkon {

engine::Routine ProjectileGenerator::FireAll() {
    for (int i = 0; i < projectilesCount; ++i) {
        co_await engine::seconds(delay);
        Fire();
    }
}

void ProjectileGenerator::Fire() {
    if (object().isDoomed()) return;  // The field may just have been cleared.
    const engine::Placement muzzle{.position = object().position(), .rotation = object().rotation()};
    const glm::vec3 push = object().forward() * static_cast<float>(projectileSpeed);
    engine::instantiate(*projectilePrefab, muzzle).get<engine::Body>()->addForce(push);
    if (muzzlePrefab) engine::instantiate(*muzzlePrefab, muzzle);
    audioSource = SoundRK::PlayOnce(clip, SoundRK::kUnitVolume);
}

void ProjectileGenerator::onDestroy() {
    // Each shot overwrites this handle, so it is the last one's sound that is cut off here.
    if (audioSource) audioSource->Destroy();
}

}  // namespace arkon
