/*
 * Keeps the app's pause, screen and clock, and runs the input processes each frame. The pause and
 * the screen are static state, but drawing a battle screen needs the instance, since that holds
 * the camera mask read in onStart. SetPause stores the time scale and stops the battle's parts;
 * both ways out of a pause go through Resume, which brings back the scale, the tower and the
 * camera.
 */
#include "core/app/GUIMain.h"

#include <algorithm>
#include <cmath>

#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/world/CameraQuake.h"
#include "core/audio/SoundRK.h"
#include "engine/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "progression/upgrades/UpgradeLogic.h"
#include "specials/hud/LevelUIController.h"
#include "specials/kinds/SpecialFreeze.h"

namespace arkon {

void GUIMain::onCreate() {
    instance = this;
    CheckTime();
}

void GUIMain::onStart() {
    // SetScreenSettings sets the mask to 0 outside battles, so the full mask has to be remembered
    // before that.
    if (const auto camera = engine::Camera::main()) maskCameraMainReset = camera->cullingMask;
}

void GUIMain::onUpdate() {
    // Drops the references whose process has been destroyed.
    std::erase(proccesses, nullptr);
    // NOLINTNEXTLINE(modernize-loop-convert): a process may add and remove others.
    for (std::size_t i = 0; i < proccesses.size(); ++i) {
        // The reference is copied, because a process that adds another may make the vector move
        // its elements.
        if (const auto proc = proccesses[i]; proc && proc->Enable()) proc->Proccess();
    }
}

void GUIMain::AddProccess(IProccess& proc) {
    proccesses.emplace_back(proc);
    engine::logInfo("PRoc = {}", proc.Text());
}

void GUIMain::RemoveProccess(IProccess& proc) {
    const auto found = std::ranges::find(proccesses, engine::Ref<IProccess>(proc));
    // Removes one entry at most; a process that isn't listed is ignored.
    if (found != proccesses.end()) proccesses.erase(found);
}

void GUIMain::SetScreenSettings(Screens screen) {
    const bool showsBattle = screen == Screens::GameScreen || screen == Screens::BossFight;
    if (const auto camera = engine::Camera::main())
        camera->cullingMask = showsBattle ? instance->maskCameraMainReset : 0;
    SetScreen(screen);
}

void GUIMain::SetPause() {
    // Has to be read before the scale becomes 0, or Resume would have nothing to return to.
    timeScalePrePause = engine::timeScale();
    engine::setTimeScale(0);
    ArkonScript::instance->setEnabled(false);
    CameraQuake::instance->PauseCam();
    LevelUIController::instance->HideFrozenFrame(false);
    pause = true;
    Level::instance->SetPause();
    if (SoundRK::Enable()) SoundRK::Pause();
}

void GUIMain::SetUnPause() {
    Resume();
    if (SpecialFreeze::IsActive()) LevelUIController::instance->ShowFrozenFrame(false);
    Level::instance->SetUnPause();
    if (SoundRK::Enable()) SoundRK::Resume();
}

void GUIMain::SetUnPauseWithoutSound() {
    Resume();
    engine::setTweensUnscaledByDefault(false);  // The level starts again at once: its tweens keep game time.
    if (SpecialFreeze::IsActive()) Level::instance->SetUnPause();
}

void GUIMain::Resume() {
    pause = false;
    // A stored 0.5 comes back as 0.5, but a stored 0, as after two pauses in a row, becomes 1 so
    // that the game can't stay frozen.
    engine::setTimeScale(timeScalePrePause > 0 ? *timeScalePrePause : 1);
    timeScalePrePause = 1;
    // Once the battle is decided, the tower fights no more.
    if (!Level::instance->IsWon() && !ArkonScript::instance->IsDead()) ArkonScript::instance->setEnabled(true);
    CameraQuake::instance->ResumeCam();
}

void GUIMain::CheckTime() {
    internetConnection = engine::device().online;
}

void GUIMain::SetDate(engine::DateTime date) {
    currentDateTime = date;
    engine::logInfo("Current = {}", engine::formatDateTime(date));
}

void GUIMain::AddSecond() {
    *currentDateTime += std::chrono::seconds(1);
    // Runs after the clock has moved, so the researches are checked against the new second.
    UpgradeLogic::instance->ResearchesCheckAll();
}

void GUIMain::MessageReceivedInt(int num) {
    MessageReceivedString(std::to_string(num));
}

void GUIMain::MessageReceivedString(const std::string& num) {
    engine::logInfo("Num Received = {}", num);
}

void GUIMain::MessageReceivedFloat(float num) {
    MessageReceivedString(fmt::to_string(num));
}

// Each unit starts late, to keep up to six digits in the label: 999,999 has no suffix, while
// 1,500,000 is divided by 1,000 and gives "1,500k".
std::string GUIMain::GetFormatValue(float val) {
    const auto [unit, suffix] = val < 1e6f    ? std::pair{1.0f, ""}
                                : val < 1e9f  ? std::pair{1e3f, "k"}
                                : val < 1e12f ? std::pair{1e6f, "m"}
                                              : std::pair{1e9f, "b"};
    const int whole = engine::roundToInt(val / unit);
    if (whole / 1000 == 0) return fmt::format("{}{}", whole, suffix);
    // The last three digits are padded, so 12045 reads "12,045". The sign stays with the first
    // group only: -1234 gives "-1,234".
    return fmt::format("{},{:03}{}", whole / 1000, std::abs(whole % 1000), suffix);
}

}  // namespace arkon
