/*
 * Switches a bolt's end between two kinds of sparks and tints its glow by skin.
 */
#include "battle/effects/LightningSparksControl.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace arkon {
namespace {

constexpr float kLingerTime = 0.1f;  ///< Seconds.

}  // namespace

void LightningSparksControl::ShowHit(bool hit) {
    hitted = hit;
    // A repeated hit restarts its sparks, while a repeated miss leaves the miss sparks running.
    hitSparks->stop();
    if (hit) missSparks->stop();
    (hit ? hitSparks : missSparks)->play();
}

void LightningSparksControl::LeftToShow() {
    hitSparks->stop();
    missSparks->stop();
    object().destroy(kLingerTime);
}

void LightningHitGlow::onStart() {
    object().get<engine::ParticleSystem>()->material()->setColor("_TintColor", colors.Current());
}

}  // namespace arkon
