#pragma once

#include "core/timing/UIAnimation.h"

namespace arkon {

/// A running tween, as its driver and its maker see it.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    virtual void FixedTick(float delta) = 0;
    virtual float CurrentAnimationTime() const = 0;
    virtual float AniLength() const = 0;
    virtual float WaitTime() const = 0;
    virtual bool IsWaitTimePassed() const = 0;
};

/// The life of every tween: the wait, the start action, a write each step, the last value and the end action.
class ThreadAnimation : public IAnimation {
public:
    ThreadAnimation(float time, const UIAnimation::Options& options)
        : OnAnimationStart(options.start), OnAnimationEnd(options.end), length(time), waitTime(options.waitTime) {}

    /// The first step only ends the wait, even a wait of 0.
    void FixedTick(float delta) override;
    float CurrentAnimationTime() const override { return curveTime; }
    float AniLength() const override { return length; }
    float WaitTime() const override { return waitTime; }
    bool IsWaitTimePassed() const override { return passWaitTime; }

protected:
    virtual void CurveUpdate() {}
    virtual void EndAnimation();

private:
    engine::Binding<> OnAnimationStart;
    engine::Binding<> OnAnimationEnd;
    float curveTime = 0;  ///< Counts the wait, then starts again from 0.
    float length;
    float waitTime;
    bool passWaitTime = false;
};

/// Drives no value: only times its two actions.
using FunctionsCall = ThreadAnimation;

/// Calls `progress` in every running step.
class ValueChange : public ThreadAnimation {
public:
    ValueChange(float time, const UIAnimation::Options& options, const engine::Binding<>& progress)
        : ThreadAnimation(time, options), progressFunc(progress) {}

private:
    void CurveUpdate() override { progressFunc(); }

    engine::Binding<> progressFunc;
};

}  // namespace arkon
