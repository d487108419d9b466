#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A routine or a timed call that waits for its moment.
struct Task {
    Ref<Component> owner;
    Routine routine;
    Component::Method method = nullptr;  ///< Null for a routine.
    float interval = Component::kOnce;
    Wait::Kind waitsFor = Wait::Kind::NextFrame;
    double due = 0;
    std::int64_t waitingSince = 0;  ///< A frame number.
    bool stopped = false;
};

/// Runs the routines and timed calls of all components. Game code reaches it through Component.
class Scheduler {
public:
    void start(Component& owner, Routine routine);
    void call(Component& owner, Component::Method method, float delay, float interval);

    /// Stopping only marks: a task is freed between runs, so it may safely stop itself.
    template <class Predicate>
    static void stopIf(Component& owner, Predicate matches) {
        std::erase_if(owner.life->tasks, [&](Task* task) { return task->stopped = matches(*task); });
    }

    /// Those due in one frame run earliest first, and in the order they were started when due together.
    void runDue();
    void runEndOfFrame();
    /// Frees every task.
    void clear() { tasks.clear(); }

    bool currentIsStopped() const { return current && current->stopped; }

private:
    Task& add(Component& owner);
    void resume(Task& task);
    static void makeCall(Task& task);
    static void finish(Task& task);

    std::vector<std::unique_ptr<Task>> tasks;
    const Task* current = nullptr;
};

Scheduler& scheduler();

}  // namespace engine
