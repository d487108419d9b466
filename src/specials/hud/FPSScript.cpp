/*
 * Averages the frame rate over an interval and writes it to the label on the same object.
 */
#include "specials/hud/FPSScript.h"

#include <cmath>

#include "engine/canvas/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace arkon {

void FPSScript::onUpdate() {
    if (engine::frameTime() <= 0) return;  // A pause would divide by zero.
    timeleft -= engine::frameTime();
    // Dividing the time scale by the scaled frame time gives the real rate: at half speed, 0.5 /
    // 0.01 is 50 frames a second.
    accum += engine::timeScale() / engine::frameTime();
    ++frames;
    if (timeleft > 0) return;

    fps = std::trunc(accum / static_cast<float>(frames));
    object().get<engine::Label>()->text = "FPS: " + std::to_string(engine::toInt(*fps));
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

}  // namespace arkon
