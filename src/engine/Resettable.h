#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Gives every Resettable its first value again. The engine calls this as it shuts down.
void resetStatics();

namespace detail {
void onReset(std::function<void()> reset);
}

/// A static variable that starts afresh with every run of the engine, so one process can quit and boot again:
///     static inline engine::Resettable<bool> shieldOn{false};
/// Every mutable static is one of these, except a Ref: that goes false by itself with its target.
template <class T>
class Resettable {
public:
    Resettable() {
        detail::onReset([this] { value = T(); });
    }
    explicit Resettable(T first) : value(first) {
        detail::onReset([this, first] { value = first; });
    }
    Resettable(const Resettable&) = delete;
    Resettable& operator=(const Resettable&) = delete;

    Resettable& operator=(T other) {
        value = std::move(other);
        return *this;
    }
    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value{};
};

}  // namespace engine
