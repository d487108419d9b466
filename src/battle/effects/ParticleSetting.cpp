/*
 * Restarts or hides a group of particle systems; Play activates each object first, then clears
 * leftover particles so that the effect begins empty.
 */
#include "battle/effects/ParticleSetting.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

void ParticleSetting::Play() {
    for (const auto& system : ps) {
        system->object().setActive(true);
        system->stop();
        system->clear();
        system->play();
    }
}

void ParticleSetting::Stop() {
    for (const auto& system : ps) {
        system->object().setActive(false);
        system->stop();
    }
}

}  // namespace arkon
