#pragma once

#include <functional>
#include <optional>

#include "core/timing/UIAnimation.h"

namespace arkon {

/// A running tween, as its driver and its maker see it.
class IAnimation {
public:
    using Chain = std::function<void()>;

    virtual ~IAnimation() = default;

    virtual void FixedTick(float delta) = 0;
    /// What runs at the end: the tween's own end, which takes it out of the running list and writes its last value,
    /// then the caller's end action. It acts on this tween, so it is good only while the tween is held.
    virtual Chain OnAnimationEnd() = 0;
    /// Replaces the whole chain, the tween's own end with it: such a tween never leaves the list by itself.
    virtual void SetOnAnimationEnd(Chain chain) = 0;
    virtual Chain OnAnimationStart() = 0;
    virtual void SetOnAnimationStart(Chain chain) = 0;
    virtual float CurrentAnimationTime() const = 0;
    virtual float AniLength() const = 0;
    virtual float WaitTime() const = 0;
    virtual bool IsWaitTimePassed() const = 0;
    /// The element that the tween drives; none for a tween that drives no value.
    virtual engine::Ref<engine::Component> AnimatedObject() const = 0;
    virtual void SetAnimatedObject(engine::Component* object) = 0;
};

/// The life of every tween: the wait, the start action, a write each step, the last value and the end action.
class ThreadAnimation : public IAnimation {
public:
    ThreadAnimation(float time, const UIAnimation::Options& options)
        : startActions(options.start), endActions(options.end), length(time), waitTime(options.waitTime) {}

    /// The first step only ends the wait, even a wait of 0.
    void FixedTick(float delta) override;
    Chain OnAnimationEnd() override;
    void SetOnAnimationEnd(Chain chain) override { endChain = std::move(chain); }
    Chain OnAnimationStart() override;
    void SetOnAnimationStart(Chain chain) override { startChain = std::move(chain); }
    float CurrentAnimationTime() const override { return curveTime; }
    float AniLength() const override { return length; }
    float WaitTime() const override { return waitTime; }
    bool IsWaitTimePassed() const override { return passWaitTime; }
    engine::Ref<engine::Component> AnimatedObject() const override { return nullptr; }
    void SetAnimatedObject(engine::Component* /*object*/) override {}

protected:
    virtual void CurveUpdate() {}
    virtual void EndAnimation();

private:
    engine::Binding<> startActions;
    engine::Binding<> endActions;
    std::optional<Chain> startChain, endChain;  ///< Set in place of the chains above.
    float curveTime = 0;                        ///< Counts the wait, then starts again from 0.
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
