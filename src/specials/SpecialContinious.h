#pragma once

#include "engine/scene/SceneObject.h"
#include "specials/IProgressAble.h"
#include "specials/Special.h"

namespace arkon {

/// A special whose effect lasts for a time, which the HUD shows in place of the hot buttons. Its cooldown starts only
/// when the effect ends. A kind overrides `TurnOn` and `OnTurnOff`, and calls these from its own.
class SpecialContinious : public Special, public IProgressAble {
public:
    static constexpr float kTimerStep = 0.1f;  ///< Seconds of game time.

    engine::Ref<engine::SceneObject> specialContiniousItem;  ///< The template that the kind works with.
    ProgressColor progressType = ProgressColor::Green;
    float baseRoutineUpdateInterval = 0.5f;

    float timeToExist = 0;      ///< Real seconds, after research.
    float lastTimeToExist = 0;  ///< What is left of them.
    bool exist = false;         ///< The effect is running.

    void setSettings(const std::string& name) override;
    void UseSpecial() override;
    /// Turns a running effect off.
    void Clear() override;

    bool Exist() const { return exist; }
    float Value() const override { return lastTimeToExist; }
    float ValueMax() const override { return timeToExist; }
    ProgressColor ProgressType() const override { return progressType; }

    /// Starts the countdown and takes over the HUD's bar.
    virtual void TurnOn();
    /// Cancels all of this component's timed calls, gives the bar back and lets the cooldown run.
    virtual void OnTurnOff();

    // A slower countdown by a routine, with no bar on the HUD.
    virtual void TurnOnWithCoroutine();
    virtual void RoutineTimer();
    virtual void OnTurnOffCoroutine();

    /// Draws the time left in the immediate-mode pass.
    virtual void DrawLast(const engine::Rect& rec);

protected:
    void TimeReset() override;
    /// One step of the countdown.
    virtual void Timer();
    virtual engine::Routine TimerCoroutine(float baseUpdateInterval);
    /// For a kind that counts its time by itself.
    void ShowTimeLeft() const;

private:
    void BeginEffect();
    void EndEffect();
    void CountDown(float seconds);

    bool routineDriven = false;
};

}  // namespace arkon
