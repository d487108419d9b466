/*
 * Drives the one progress bar that all specials share, either from values that a special reports
 * or from a coroutine that counts game time. The name given at the start marks the owner, and
 * later updates and stops under another name are dropped. Starting again takes the bar over,
 * whoever had it.
 */
#include "specials/hud/SpecialProgress.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/ValueBar.h"
#include "engine/scene/Time.h"
#include "specials/IProgressAble.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/Percent.h"

namespace arkon {

void SpecialProgress::StartProgress(const std::shared_ptr<engine::Texture>& icon, std::string_view specialName) {
    lastUsedSpecialName = specialName;
    progressGroup->child("Icon").get<engine::Image>()->sprite = {.texture = icon};
    Bar().setValue(engine::ValueBar::kFull);
    // Ends the countdown of the previous owner, which would otherwise go on writing to the bar.
    StopProgress();
    ShowProgress();
}

void SpecialProgress::StartProgressWithRoutine(float specialTime, const std::shared_ptr<engine::Texture>& icon,
                                               std::string_view specialName) {
    StartProgress(icon, specialName);
    // Has to follow StartProgress, which stops every running routine and would stop this one as
    // well.
    startRoutine(RunDown(specialTime));
}

// Never ends by itself; it runs until the routines are stopped. Each step measures from `start`,
// so late steps don't add up to an error: 5 seconds into 20 the bar stands at kFull - 25.
engine::Routine SpecialProgress::RunDown(float seconds) {
    const double start = engine::gameTime();
    while (true) {
        co_await engine::seconds(updateProgressTimer);
        Bar().setValue(engine::ValueBar::kFull - PercentOf(static_cast<float>(engine::gameTime() - start), seconds));
    }
}

void SpecialProgress::UpdateProgress(const IProgressAble& iprogress, std::string_view specialName) {
    // A value of 30 with a maximum of 120 sets 25; a maximum of 0 sets an empty bar.
    if (specialName == lastUsedSpecialName) Bar().setValue(PercentOf(iprogress.Value(), iprogress.ValueMax()));
}

void SpecialProgress::StopProgress(std::string_view specialName) {
    if (specialName != lastUsedSpecialName) return;
    StopProgress();
    HideProgress();
    LevelUIController::instance->ShowHotSpecials();
}

void SpecialProgress::ShowProgress() {
    LevelUIController::instance->Slide(*progressGroup, true);
}

void SpecialProgress::HideProgress() {
    LevelUIController::instance->Slide(*progressGroup, false);
}

void SpecialProgress::RefreshHotIcons() {
    progressGroup->child("Icon").get<engine::Image>()->setColor(engine::Color(125 / 255.0f));
}

engine::ValueBar& SpecialProgress::Bar() const {
    return *progressGroup->child("SpecialProgress").get<engine::ValueBar>();
}

}  // namespace arkon
