/*
 * Handles what a beam does whatever its victim: turning to the aimed point, carrying the trigger
 * there, humming, scorching, reporting its result and working the tower's flare. ShootToTarget
 * stores the target that the scorch marks and impact effects are placed by, so it has to run
 * before them.
 */
#include "battle/weapons/WeaponBeam.h"

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "core/audio/SoundRK.h"
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace arkon {

void WeaponBeam::ShootToTarget(glm::vec3 point) {
    target = point;
    object().lookAt(target);
    // The centre is relative to the object, which lookAt has just turned, so a target 300 units
    // away needs a shift of 300 straight ahead.
    scoll->center = engine::kForward * glm::distance(object().position(), target);
}

void WeaponBeam::StartHum(float volume) {
    const AudioClip& start = audioClips.at(0);
    audioSource = SoundRK::CreateSound(start, false, -1, volume);
    if (audioSource) audioSource->PlayNew(audioClips.at(1), true, start->length());
}

void WeaponBeam::ScorchGround() {
    timer += engine::frameTime();
    if (timer <= waitTime) return;
    // The remainder is kept: with an interval of 0.1, a timer at 0.13 leaves one mark and carries
    // 0.03 over.
    timer -= waitTime;
    engine::instantiate(*energyDecal, {.position = target + engine::kUp, .rotation = engine::fromEuler({-90, -90, 0})});
}

void WeaponBeam::ReportHit() {
    if (!std::exchange(isHitSendEvent, true)) Level::instance->AddHit(true);
}

void WeaponBeam::ReportMissUnlessHit() const {
    if (!isHitSendEvent) Level::instance->AddHit(false);
}

void WeaponBeam::FlareTower() {
    if (const auto flare = ArkonScript::instance->lightControlPS) {
        flare->play();
        flare->emit(1);
    }
}

void WeaponBeam::TintTower(engine::Color color) {
    for (const auto& emitter : {ArkonScript::instance->lightControlPS, ArkonScript::instance->glowPS}) {
        if (emitter) emitter->setStartColor(color);
    }
}

void WeaponBeam::CalmTower() {
    if (const auto flare = ArkonScript::instance->lightControlPS) {
        flare->stop();
        flare->clear();
    }
}

}  // namespace arkon
