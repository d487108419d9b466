#pragma once

#include <coroutine>
#include <utility>

namespace engine {

/// What a routine can `co_await`; made by the functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime };

    Kind kind = Kind::NextFrame;
    float duration = 0;
};

inline Wait nextFrame() {
    return {Wait::Kind::NextFrame};
}
/// After this frame is drawn; or after the next, when awaited there.
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Game time. Never resumes in the same frame, nor while the time scale is 0.
inline Wait seconds(float duration) {
    return {Wait::Kind::GameTime, duration};
}
/// Real time. Never resumes in the same frame.
inline Wait realSeconds(float duration) {
    return {Wait::Kind::RealTime, duration};
}

/// Timed work that reads top to bottom: a coroutine for Component::startRoutine.
/// It takes its arguments by value, and is never a capturing lambda: both would be gone at its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : handle(coroutine) {}

    std::coroutine_handle<promise_type> handle;
};

}  // namespace engine
