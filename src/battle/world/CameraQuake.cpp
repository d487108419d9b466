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

void CameraQuake::Quake(float qTime, float qAmpl, float freq) {
    instance->AddQuake(qTime, qAmpl, freq);
}

void CameraQuake::AddQuake(float qTime, float qAmpl, float freq) {
    engine::logInfo("AddQuake Qtime = {}  ampl = {}  freq = {}", qTime, qAmpl, freq);
    UIAnimation::NewUpdate(*this, {}, {}, [this, qAmpl] { Jolt(qAmpl); }, qTime);
}

void CameraQuake::Calm() {
    UIAnimation::StopAllCalls(*instance);
}

void CameraQuake::Jolt(float amplitude) {
    if (!activeQuake) return;
    // Touches are aimed through the camera, so a shake can change a battle.
    const auto step = [&] { return engine::rulesRandom().real(-amplitude, amplitude); };
    object().move({step(), step(), step()});
}

void CameraQuake::PauseCam() {
    if (!activeQuake) return;
    activeQuake = false;
    object().setPosition(resetPos);
    object().setRotation(resetAngle);
}

}  // namespace arkon
