/*
 * Keeps routines and timed calls as tasks in one list and runs those whose wait is over. A routine
 * runs up to its first wait as soon as it starts, while a timed call begins by waiting. beginWait
 * notes the deadline, isDue tests it, and runDue or runEndOfFrame carries on from there. A stopped
 * or finished task leaves its owner's list at once but stays allocated until the next runDue, so
 * pointers taken during a run hold.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Thirty frames of a sixtieth make half a second, whichever way the sum was rounded.
constexpr double kRounding = 1e-6;

void beginWait(Task& task, Wait wait) {
    task.waitsFor = wait.kind;
    task.due = (wait.kind == Wait::Kind::RealTime ? realTime() : gameTime()) + std::max(0.0f, wait.duration);
    task.waitingSince = frameCount();
}

// A wait can't end here in the frame that began it, so even a delay of 0 lasts until the next
// frame.
bool isDue(const Task& task, const FrameTimer& timer) {
    if (task.waitingSince == timer.frames) return false;
    switch (task.waitsFor) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::GameTime: return timer.frame > 0 && timer.scale > 0 && timer.game + kRounding >= task.due;
        case Wait::Kind::RealTime: return timer.real + kRounding >= task.due;
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

}  // namespace

Task& Scheduler::add(Component& owner) {
    Task& task = *tasks.emplace_back(std::make_unique<Task>());
    task.owner = owner;
    owner.life->tasks.push_back(&task);
    return task;
}

void Scheduler::start(Component& owner, Routine routine) {
    Task& task = add(owner);
    task.routine = std::move(routine);
    resume(task);
}

void Scheduler::call(Component& owner, Component::Method method, float delay, float interval) {
    Task& task = add(owner);
    task.method = method;
    task.interval = interval;
    beginWait(task, seconds(delay));
}

void Scheduler::runDue() {
    std::erase_if(tasks, [](const auto& task) { return task->stopped || !task->owner; });

    const FrameTimer& timer = frameTimer();
    std::vector<Task*> due;
    for (const auto& task : tasks) {
        if (isDue(*task, timer)) due.push_back(task.get());
    }
    // Sorting by the time left makes both clocks comparable: due at 5.0 with game time 5.1 gives
    // -0.1, due at 9.7 with real time 10 gives -0.3, so the second runs first.
    std::ranges::stable_sort(due, {}, [&](const Task* task) {
        return task->due - (task->waitsFor == Wait::Kind::RealTime ? timer.real : timer.game);
    });
    for (Task* task : due) {
        if (task->stopped || !isDue(*task, timer)) continue;  // An earlier one may have paused the game.
        if (task->method) {
            makeCall(*task);
        } else {
            resume(*task);
        }
    }
}

void Scheduler::runEndOfFrame() {
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows as routines start others.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (!tasks[i]->stopped && tasks[i]->waitsFor == Wait::Kind::EndOfFrame) resume(*tasks[i]);
    }
}

void Scheduler::resume(Task& task) {
    // Routines nest when one starts another, so the outer one must become current again
    // afterwards.
    const Task* outer = std::exchange(current, &task);
    guarded([&] { task.routine.handle.resume(); });
    current = outer;
    if (task.routine.handle.done()) {
        finish(task);
    } else {
        beginWait(task, task.routine.handle.promise().wait);
    }
}

void Scheduler::makeCall(Task& task) {
    // A negative interval means a single call. It is finished before the method runs, so the
    // method already finds it gone from the owner's list.
    if (task.interval < 0) {
        finish(task);
    } else {
        // Counting from the deadline prevents drift: due at 1.0, run at 1.02 with an interval of
        // 0.5, it is next due at 1.5. Run as late as 3.0, it skips the missed calls and is due
        // again at 3.0.
        task.due = std::max(task.due + task.interval, gameTime());
    }
    guarded([&] { (task.owner.get()->*task.method)(); });
}

void Scheduler::finish(Task& task) {
    if (task.stopped) return;
    stopIf(*task.owner, [&](const Task& other) { return &other == &task; });
}

}  // namespace engine
