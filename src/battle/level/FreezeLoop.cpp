/*
 * Repeats a freeze over the whole field until an end time. Start books one call to Stop and one to
 * FreezeAll, and FreezeAll books its own successor through WaitForNext.
 */
#include "battle/level/FreezeLoop.h"

#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "battle/level/SceneTag.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialProgress.h"
#include "units/base/AiControll.h"
#include "units/remains/UpperBody.h"

namespace arkon {

constexpr float kLongestExtraWait = 1.5f;  ///< Seconds.

void FreezeLoop::Start(float freezeTime, float updateInterval) {
    // A second freeze within the first one's time brings its own end, which the first one's must not cut short.
    const double end = engine::gameTime() + freezeTime;
    // With an end at 10, a freeze of 4 seconds started at 3 would end at 7 and is ignored, its
    // interval included; one of 8 ends at 11 and takes over.
    if (running && end <= endTime) return;
    // Drops the old Stop and the old FreezeAll together, or two chains of calls would run side by
    // side.
    cancelCalls();
    running = true;
    interval = updateInterval;
    endTime = end;
    callAfter(freezeTime, &FreezeLoop::Stop);
    WaitForNext();
}

void FreezeLoop::Stop() {
    if (!running) return;
    running = false;
    cancelCalls();
    CommonResources::instance->snowPS->stop();
    Level::instance->isFreezeSpecialWork = false;
    LevelUIController::instance->ProgressBar().StopProgress("Freeze");
}

void FreezeLoop::WaitForNext() {
    callAfter(interval + engine::rulesRandom().real(0, kLongestExtraWait), &FreezeLoop::FreezeAll);
}

void FreezeLoop::FreezeAll() {
    // The time left shrinks with each pass, so a late unit isn't frozen beyond the loop's own end.
    const auto timeLeft = static_cast<float>(endTime - engine::gameTime());
    for (const auto& object : SceneTag::FindActiveAiController()) {
        if (const auto unit = object->get<AiControll>(); unit->IsLive()) unit->Froze(timeLeft);
    }
    for (const auto& object : SceneTag::FindActiveWounded()) {
        if (const auto torso = object->get<UpperBody>()) torso->Froze(timeLeft);
    }
    WaitForNext();
}

}  // namespace arkon
