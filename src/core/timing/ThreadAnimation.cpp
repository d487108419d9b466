#include "core/timing/ThreadAnimation.h"

#include "core/timing/ThreadAnimationMain.h"

namespace arkon {

void ThreadAnimation::FixedTick(float delta) {
    if (!passWaitTime) {
        curveTime += delta;
        passWaitTime = curveTime >= waitTime;
        if (passWaitTime) curveTime = 0;
        return;
    }
    if (curveTime == 0) OnAnimationStart()();
    CurveUpdate();
    if (curveTime >= length) OnAnimationEnd()();
    curveTime += delta;
}

IAnimation::Chain ThreadAnimation::OnAnimationEnd() {
    if (endChain) return *endChain ? *endChain : [] {};
    return [this] {
        EndAnimation();
        endActions();
    };
}

IAnimation::Chain ThreadAnimation::OnAnimationStart() {
    if (startChain) return *startChain ? *startChain : [] {};
    return [this] { startActions(); };
}

void ThreadAnimation::EndAnimation() {
    ThreadAnimationMain::RemoveIAnimation(this);
}

}  // namespace arkon
