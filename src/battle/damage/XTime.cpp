/*
 * Gives a physics step in real seconds by dividing by the time scale: at 0.5 it counts double.
 */
#include "battle/damage/XTime.h"

#include "core/timing/ThreadAnimationMain.h"
#include "engine/scene/Time.h"

namespace arkon {

float XTime::DeltaTime() {
    const float scale = engine::timeScale();
    if (scale <= 0) return 0;
    return engine::frameTimer().inPhysicsStep ? engine::kPhysicsStep / scale : ThreadAnimationMain::XDeltaTime();
}

}  // namespace arkon
