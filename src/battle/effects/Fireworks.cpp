/*
 * Burns one firework at a time, chosen at random from a folder that is loaded when first needed.
 * Light clears the old one before anything else, so it goes out even if no template is found.
 */
#include "battle/effects/Fireworks.h"

#include "battle/effects/CommonResources.h"
#include "battle/tower/ArkonScript.h"
#include "core/audio/SoundRK.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace arkon {

void Fireworks::Light() {
    PutOut();
    if (templates.empty()) Load();
    if (templates.empty()) return;

    const auto& chosen = templates[engine::looksRandom().index(templates.size())];
    burning = engine::instantiate(*chosen, {.position = ArkonScript::instance->object().position()});
    // The factor is applied to the new copy's systems: a gravity of 1 becomes 0.0327.
    for (const auto& system : burning->getAllInTree<engine::ParticleSystem>())
        system->settings.gravity *= kGravityFactor;
    // The sound is kept so that PutOut can end it with the particles.
    sound = SoundRK::CreateSound(CommonResources::Clip(EffectSound::Fireworks), true);
}

void Fireworks::PutOut() {
    if (burning) burning->destroy();
    if (sound) sound->Destroy();
}

void FireworkShell::Burst() {
    object().getInTree<engine::ParticleSystem>()->play();
}

}  // namespace arkon
