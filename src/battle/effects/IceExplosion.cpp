/*
 * Fades ice away and plays the sounds and shards of its breaking. Both kinds of ice share Melt,
 * which thins the material step by step and runs a callback when the time is up. For the block,
 * that callback also silences the sound that its destruction would make; for a shard, it ends with
 * the object's destruction.
 */
#include "battle/effects/IceExplosion.h"

#include <algorithm>

#include "battle/tower/ArkonScript.h"
#include "core/Tags.h"
#include "core/audio/SoundRK.h"
#include "core/timing/UIAnimation.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"

namespace arkon {
namespace {

constexpr float kMeltTime = 1;  ///< Seconds.
constexpr std::size_t kBreakSounds = 4;

}  // namespace

void MeltingIce::Melt(engine::Ref<engine::Renderer> renderer, std::function<void()> whenMelted) {
    // The exchange sets the flag and tests its old value, so a repeated call neither thins the ice
    // twice as fast nor runs its own callback.
    if (std::exchange(phase, true)) return;
    const auto thin = [this, renderer] {
        alpha -= alphaDif;
        renderer->material()->setColor("_Color", engine::withAlpha(engine::kWhite, alpha));
    };
    // At 0.05 there are 20 steps in the second, each taking 0.05, so opacity falls from 1 to 0;
    // another alphaDif changes the smoothness, not the total.
    UIAnimation::MakeCallsDelay(*this, thin, alphaDif, kMeltTime);
    UIAnimation::DoCall(*this, std::move(whenMelted), kMeltTime);
}

void IceExplosion::onStart() {
    iceAni->setSpeed("ice", engine::looksRandom().real(0.5f, 0.8f));
    iceAni->play("ice");
}

void IceExplosion::Phase(std::function<void()> endPhase) {
    Melt(iceRenderer, [this, endPhase = std::move(endPhase)] {
        // Cleared before endPhase runs, so a callback that destroys the block does so silently. A
        // block destroyed halfway through melting still breaks with a sound.
        play = false;
        if (endPhase) endPhase();
    });
}

void IceExplosion::Explode() {
    if (std::exchange(isExploded, true)) return;
    auto& shards =
        engine::instantiate(*iceParticles, {.position = object().position(), .rotation = object().rotation()});
    shards.get<engine::ParticleSystem>()->play();
}

void IceExplosion::onDestroy() {
    if (!play || !ArkonScript::instance || ArkonScript::instance->ShutDown()) return;
    // The index is drawn from kBreakSounds and not from the list's size, so audioClips must hold
    // at least that many clips.
    SoundRK::PlayOnce(audioClips.at(engine::looksRandom().index(kBreakSounds)));
}

void IcePart::Phase(std::function<void()> endPhase) {
    Melt(object().get<engine::Renderer>(), [this, endPhase = std::move(endPhase)] {
        if (endPhase) endPhase();
        object().destroy();
    });
}

void IcePart::onCollisionEnter(const engine::Collision& collision) {
    if (collision.other.tag() == tags::kGround) SoundRK::PlayOnce(audioClip);
}

}  // namespace arkon
