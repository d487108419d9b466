/*
 * Shakes the camera by small random steps, with a flag for each shake that its caller can clear.
 * Shakes that overlap add their steps together, and PauseCam stops them all from moving the
 * camera.
 */
#include "battle/world/CameraQuake.h"

#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

void CameraQuake::onStart() {
    resetPos = object().position();
    resetAngle = object().rotation();
}

CameraQuake::Shake CameraQuake::Quake(float qTime, float qAmpl, float freq) {
    return instance->AddQuake(qTime, qAmpl, freq);
}

CameraQuake::Shake CameraQuake::AddQuake(float qTime, float qAmpl, float freq) {
    engine::logInfo("AddQuake Qtime = {}  ampl = {}  freq = {}", qTime, qAmpl, freq);
    auto shaking = std::make_shared<bool>(true);
    const auto step = [this, qAmpl, shaking] {
        // The flag is shared with the caller. Once Calm clears it, the update may still run until
        // qTime is over, but it moves nothing.
        if (*shaking) Jolt(qAmpl);
    };
    UIAnimation::NewUpdate(*this, {}, {}, step, qTime);
    return shaking;
}

void CameraQuake::Calm(const Shake& shake) {
    if (shake) *shake = false;
}

void CameraQuake::Jolt(float amplitude) {
    // A pause skips steps without ending the shake, so one that is still running goes on after
    // ResumeCam.
    if (!activeQuake) return;
    // Touches are aimed through the camera, so a shake can change a battle.
    const auto step = [&] { return engine::rulesRandom().realWithEnds(-amplitude, amplitude); };
    object().move({step(), step(), step()});
}

void CameraQuake::PauseCam() {
    if (!activeQuake) return;
    activeQuake = false;
    object().setPosition(resetPos);
    object().setRotation(resetAngle);
}

}  // namespace arkon
