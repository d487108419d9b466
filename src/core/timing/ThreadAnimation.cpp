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
    if (curveTime == 0) OnAnimationStart();
    CurveUpdate();
    if (curveTime >= length) {
        EndAnimation();
        OnAnimationEnd();
    }
    curveTime += delta;
}

void ThreadAnimation::EndAnimation() {
    ThreadAnimationMain::RemoveIAnimation(this);
}

}  // namespace arkon
