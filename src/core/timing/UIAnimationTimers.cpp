#include "core/timing/UIAnimation.h"
#include "engine/scene/Time.h"

namespace arkon {
namespace {

using engine::endOfFrame;
using engine::nextFrame;
using engine::realSeconds;
using engine::Routine;
using engine::seconds;

/// A callback may have stopped its own timer, which then makes no further call.
void call(const Action& action) {
    if (action && !engine::stoppedRoutine()) action();
}

Routine delayCall(Action func, float delay) {
    co_await seconds(delay);
    call(func);
}

Routine trueDelayCall(Action func, float delay) {
    if (delay > 0) co_await realSeconds(delay);
    call(func);
}

Routine realtimeCallsDelayed(Action func, float delay) {
    for (;;) {
        call(func);
        co_await realSeconds(delay);
        co_await nextFrame();
    }
}

Routine trueCallsWithDelayForTime(Action funcDelayed, Action endFunc, float delay, float time) {
    const double timeNeed = engine::realTime() + time;
    while (engine::realTime() <= timeNeed) {
        co_await realSeconds(delay);
        call(funcDelayed);
    }
    call(endFunc);
}

Routine doCalls(Action func, float delay) {
    for (;;) {
        call(func);
        co_await seconds(delay);
    }
}

Routine doFuncEveryFrame(Action func) {
    for (;;) {
        call(func);
        co_await endOfFrame();
    }
}

Routine frameCalls(std::vector<Action> funcs) {
    for (const Action& func : funcs) {
        co_await endOfFrame();
        call(func);
    }
}

Routine delayCalls(Action func, float delay, float time) {
    float waited = 0;
    while (waited < time) {
        call(func);
        waited += delay;
        co_await seconds(delay);
    }
}

Routine valueChange(Action start, Action end, Action progress, float time) {
    call(start);
    float elapsed = 0;
    while (elapsed < time) {
        call(progress);
        elapsed += engine::frameTime();
        co_await endOfFrame();
    }
    call(end);
}

}  // namespace

void UIAnimation::DoCall(engine::Component& host, Action func, float delay) {
    host.startRoutine(delayCall(std::move(func), delay));
}

void UIAnimation::DoRealDelayCall(engine::Component& host, Action func, float delay) {
    host.startRoutine(trueDelayCall(std::move(func), delay));
}

void UIAnimation::DoRealCallsDelayed(engine::Component& host, Action func, float delay) {
    host.startRoutine(realtimeCallsDelayed(std::move(func), delay));
}

void UIAnimation::RealUpdate(engine::Component& host, Action funcDelayed, Action endFunc, float delay, float time) {
    host.startRoutine(trueCallsWithDelayForTime(std::move(funcDelayed), std::move(endFunc), delay, time));
}

void UIAnimation::DoCallsEveryFrame(engine::Component& host, Action func, float delay) {
    host.startRoutine(doCalls(std::move(func), delay));
}

void UIAnimation::DoFuncEveryFrame(engine::Component& host, Action func) {
    host.startRoutine(doFuncEveryFrame(std::move(func)));
}

void UIAnimation::MakeCallEachFrame(engine::Component& host, std::vector<Action> funcs) {
    host.startRoutine(frameCalls(std::move(funcs)));
}

void UIAnimation::MakeCallsDelay(engine::Component& host, Action func, float delay, float time) {
    host.startRoutine(delayCalls(std::move(func), delay, time));
}

void UIAnimation::NewUpdate(engine::Component& host, Action start, Action end, Action progress, float time) {
    host.startRoutine(valueChange(std::move(start), std::move(end), std::move(progress), time));
}

void UIAnimation::StopAllCalls(engine::Component& host) {
    host.stopRoutines();
}

}  // namespace arkon
