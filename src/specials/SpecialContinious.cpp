/*
 * Gives a special an effect that lasts: UseSpecial spends the charge and calls TurnOn, the
 * countdown runs, and the matching turn-off ends it. The countdown is driven either by timed
 * calls, with the HUD's bar, or by a routine without it; both share BeginEffect, CountDown and
 * EndEffect. From use to EndEffect allowToRepeat stays false, which holds the cooldown at its
 * start.
 */
#include "specials/SpecialContinious.h"

#include "battle/level/Level.h"
#include "core/app/GUIMain.h"
#include "engine/Log.h"
#include "engine/canvas/Immediate.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/MessagePlaneMain.h"
#include "specials/hud/SpecialProgress.h"

namespace arkon {

namespace {

/// The real seconds that one step takes, so that slowed time lengthens no effect.
float RealStep() {
    // At a time scale of 0.5, a step of 0.1 game seconds lasts 0.2 real ones, and that is what is
    // taken off.
    return SpecialContinious::kTimerStep / engine::timeScale();
}

}  // namespace

void SpecialContinious::setSettings(const std::string& name) {
    Special::setSettings(name);
    timeToExist = ReadLevelled(name, "TimeToExist", "TimeToExistAdd");
}

void SpecialContinious::UseSpecial() {
    if (exist) OnTurnOff();  // A bought cooldown skip lets a running special be used again.
    // Must follow the turn-off above: EndEffect allows the cooldown to run, and TimeReset, reached
    // through this call, forbids it again for the new run.
    Special::UseSpecial();
    Level::AddSpecialToUsedList(*this);
    if (GUIMain::IsPause()) GUIMain::SetUnPause();  // Resuming twice would end a slowing of time.
    TurnOn();
}

void SpecialContinious::Clear() {
    Special::Clear();
    // The ending has to match the start, because one cancels timed calls and the other stops
    // routines.
    if (!exist) return;
    if (routineDriven)
        OnTurnOffCoroutine();
    else
        OnTurnOff();
}

// Special::UseSpecial reaches this override, so the clock goes to 0 and waits there until
// EndEffect releases it.
void SpecialContinious::TimeReset() {
    Special::TimeReset();
    allowToRepeat = false;
}

void SpecialContinious::TurnOn() {
    // Refills the time before the timer starts, since Timer ends the effect as soon as it finds
    // none left.
    BeginEffect();
    callRepeatedly(0, kTimerStep, &SpecialContinious::Timer);
    LevelUIController::instance->HideHotSpecials();
    LevelUIController::instance->ProgressBar().StartProgress(icon, specialName);
}

void SpecialContinious::Timer() {
    // Ticks during a pause take nothing off the effect.
    if (GUIMain::IsPause()) return;
    CountDown(RealStep());
    ShowTimeLeft();
    if (lastTimeToExist <= 0) OnTurnOff();
}

void SpecialContinious::ShowTimeLeft() const {
    LevelUIController::instance->ProgressBar().UpdateProgress(*this, specialName);
}

void SpecialContinious::OnTurnOff() {
    cancelCalls();
    EndEffect();
    LevelUIController::instance->ProgressBar().StopProgress(specialName);
}

void SpecialContinious::TurnOnWithCoroutine() {
    BeginEffect();
    // Tells Clear which of the two endings to use; EndEffect resets it.
    routineDriven = true;
    startRoutine(TimerCoroutine(baseRoutineUpdateInterval));
}

engine::Routine SpecialContinious::TimerCoroutine(float baseUpdateInterval) {
    co_await engine::seconds(baseUpdateInterval + engine::rulesRandom().real(0.5f, 1));
    CountDown(engine::frameTime());
    engine::logInfo("TimerCoroutine , lastTimeToExist = {}", lastTimeToExist);
    if (lastTimeToExist <= 0) OnTurnOffCoroutine();
}

void SpecialContinious::RoutineTimer() {
    CountDown(RealStep());
    if (lastTimeToExist <= 0) OnTurnOff();
}

// Leaves the HUD's bar alone, because the routine's start never took it over.
void SpecialContinious::OnTurnOffCoroutine() {
    stopRoutines();
    EndEffect();
}

void SpecialContinious::DrawLast(const engine::Rect& rec) {
    engine::Rect left = rec;
    // With 2 of 8 seconds left, the inner box covers a quarter of the width.
    left.width *= engine::inverseLerp(0, timeToExist, lastTimeToExist);
    engine::immediate::box(rec, "");
    engine::immediate::box(left, fmt::format("{:.2G}s", lastTimeToExist));
}

void SpecialContinious::BeginEffect() {
    lastTimeToExist = timeToExist;
    MessagePlaneMain::AddProgress(*this, icon);
    exist = true;
}

void SpecialContinious::EndEffect() {
    MessagePlaneMain::RemoveProgress(*this);
    exist = false;
    routineDriven = false;
    allowToRepeat = true;
}

void SpecialContinious::CountDown(float seconds) {
    // The last step may overshoot, as 0.05 less 0.1 gives -0.05, so callers test for zero or less.
    lastTimeToExist -= seconds;
    MessagePlaneMain::UpdateProgressMain(*this);
}

}  // namespace arkon
