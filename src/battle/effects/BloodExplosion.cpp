/*
 * Wakes and rests the pooled blood effects, each of which is used many times over. Bursts replay
 * their particles from the start, and flying parts hide the jump to their new place. Activate may
 * therefore find an object that is still showing and has to clear what its last use left behind.
 */
#include "battle/effects/BloodExplosion.h"

#include "battle/effects/CommonResources.h"
#include "battle/effects/ParticleSetting.h"
#include "core/audio/SoundRK.h"
#include "engine/math/Random.h"
#include "engine/particles/TrailRenderer.h"

namespace arkon {
namespace {

// Seconds
constexpr float kSplatSoundTime = 1;
constexpr float kTrailTime = 0.2f;

EffectSound anySplat() {
    return EffectSound{engine::looksRandom().whole(static_cast<int>(EffectSound::FirstSplat),
                                                   static_cast<int>(EffectSound::LastSplat))};
}

}  // namespace

// Doesn't go through JointLife::Activate but sets the state up itself, so a step added there won't
// reach the bursts. The object is placed before it is switched on, and the particles play last.
void ParticleBurst::Activate(glm::vec3 position) {
    cancelCalls();
    rotateMem = rotate;
    SetPosition(position);
    SetActive(true);
    object().getInTree<ParticleSetting>()->Play();
}

void ParticleBurst::DeActivate() {
    object().getInTree<ParticleSetting>()->Stop();
    JointLife::DeActivate();
}

void BloodExplosion::Activate(glm::vec3 position) {
    ParticleBurst::Activate(position);
    SoundRK::CreateSound(CommonResources::Clip(anySplat()), false, kSplatSoundTime);
}

void BloodParticles::onCreate() {
    JointLife::onCreate();
    // The trail is optional, here and in Activate.
    if (const auto trail = object().getInTree<engine::TrailRenderer>()) trail->setEnabled(false);
}

void BloodParticles::Activate(glm::vec3 position) {
    // With no length while the part jumps, the trail draws no streak from where it last lay.
    const auto trail = object().getInTree<engine::TrailRenderer>();
    if (trail) trail->setTime(0);
    JointLife::Activate(position);
    // Has to follow the jump; until then the trail has no length.
    if (trail) trail->setTime(kTrailTime);
}

}  // namespace arkon
