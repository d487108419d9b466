/*
 * Moves a value from 0 to 1 at a steady speed and shows it as a percentage, stopping at the target
 * set by RunToValue. Reaching 1 calls the listeners.
 */
#include "menus/loading/LoadingScreenRK.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/ValueBar.h"
#include "engine/scene/Time.h"

namespace arkon {

void LoadingScreenRK::onUpdate() {
    // The last step may pass the target; past the end it is clamped to 1, which completes the load.
    if (val < runToValue) UpdateLoad(val + speedRun * engine::frameTime());
}

void LoadingScreenRK::Create() {
    if (!BeginCreate()) return;
    scaleBack = 1;
    // With the default of 3 seconds a frame of 0.03 seconds adds 0.01.
    speedRun = 1 / secsToFullLoad;
    EndCreate();
    UpdateLoad(0);
}

void LoadingScreenRK::DestroyElements() {
    if (!create) return;
    // A CloseAfter still waiting would otherwise close the screen's next opening.
    cancelCalls();
    OnLoadComplete.clear();
    EndDestroy();
}

void LoadingScreenRK::UpdateLoad(float value) {
    if (!create) return;
    val = engine::clamp01(value);
    const float percent = val * 100;
    // A value of 0.5 shows 50% for normal, 25% for firstHalf and 75% for secondHalf.
    switch (loadingType) {
        case LoadingType::normal:
            if (val > 0) ShowPercent(engine::toInt(percent));
            break;
        case LoadingType::firstHalf: ShowPercent(engine::toInt(percent / 2)); break;
        case LoadingType::secondHalf: ShowPercent(engine::toInt(percent / 2) + 50); break;
    }
    // The exact comparison works because the clamp returns 1 itself for anything at or past the
    // end.
    if (val == 1) OnLoadComplete();
}

void LoadingScreenRK::RunToValue(float runTo) {
    runToValue = engine::clamp01(runTo);
}

void LoadingScreenRK::ClearEnergyBar() {
    loadingBar->setValue(0);
}

void LoadingScreenRK::ShowPercent(int percent) {
    percentText->text = std::to_string(percent) + "%";
    loadingBar->setValue(percent);
}

}  // namespace arkon
