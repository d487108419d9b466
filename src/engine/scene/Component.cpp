/*
 * Moves a component through its life and passes its routines and timed calls to the scheduler.
 * `create`, `refresh` and `end` work on the shared flags in `life`: a component runs only after it
 * is created, and never again once it has ended. Routines and timed calls are both tasks, and a
 * null `method` marks a routine.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::removeFromObject() {
    scene().destroyAtFrameEnd(*this);
}

void Component::create() {
    if (life->created || life->ended || !owner->activeInScene()) return;
    // Set before the callback, so a nested call returns at once and an onCreate cut short by a
    // dead reference isn't repeated.
    life->created = true;
    guarded([this] { onCreate(); });
}

void Component::refresh() {
    const bool shouldRun = enabled_ && life->created && !life->ended && owner->activeInScene();
    if (shouldRun == life->running) return;
    // Also set first: if onEnable disables the component, the nested `refresh` sees it running and
    // delivers onDisable.
    life->running = shouldRun;
    if (shouldRun) {
        scene().join(*this);
        guarded([this] { onEnable(); });
    } else {
        scene().leave(*this);
        guarded([this] { onDisable(); });
    }
}

void Component::end() {
    if (life->ended) return;
    life->ended = true;
    // With `ended` set this can only stop the component, so onDisable comes before onDestroy.
    refresh();
    if (life->created) guarded([this] { onDestroy(); });
    stopRoutines();
    cancelCalls();
}

void Component::startRoutine(Routine routine) {
    if (life->ended) return;
    if (!owner->activeInScene()) {
        logError("A routine can't start on the inactive object \"{}\"", owner->path());
        return;
    }
    scheduler().start(*this, std::move(routine));
}

void Component::stopRoutines() {
    Scheduler::stopIf(*this, [](const Task& task) { return task.method == nullptr; });
}

void Component::schedule(Method method, float delay, float interval) {
    if (!life->ended) scheduler().call(*this, method, delay, interval);
}

void Component::cancel(Method method) {
    Scheduler::stopIf(*this, [method](const Task& task) { return task.method == method; });
}

void Component::cancelCalls() {
    Scheduler::stopIf(*this, [](const Task& task) { return task.method != nullptr; });
}

bool Component::isPending(Method method) const {
    return std::ranges::any_of(life->tasks, [method](const Task* task) { return task->method == method; });
}

bool stoppedRoutine() {
    return scheduler().currentIsStopped();
}

}  // namespace engine
