#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

/// A call on one entity, wired up by content: `{menu, &Menu::OnTab, 2}`. It is data, so it survives copying and
/// follows a target inside the copied tree. It does nothing once the target is gone.
template <class... Args>
class Binding {
public:
    Binding() = default;

    /// `method` is a member pointer, or a function that takes the target first and captures no pointer.
    /// It gets the `bound` values and then the call's own arguments.
    template <class T, class Method, class... Bound>
    Binding(T& target, Method method, Bound... bound)
        : target(target), call([method, bound...](Entity& entity, Args... args) {
              std::invoke(method, static_cast<T&>(entity), bound..., args...);
          }) {}

    explicit operator bool() const { return static_cast<bool>(target); }

    void operator()(Args... args) const {
        // Called through a copy, since the call may assign to this binding.
        if (target) guarded([&, held = call] { held(*target, args...); });
    }

private:
    Ref<Entity> target;
    std::function<void(Entity&, Args...)> call;
};

/// Listeners added at run time and called in that order. Each ends with its owner; a copy of the event has none.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& /*original*/) {}
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void subscribe(Entity& owner, std::function<void(Args...)> call) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        listeners.push_back({owner, std::move(call)});
    }
    void unsubscribe(const Entity& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner.id() == owner.id(); });
    }
    void clear() { listeners.clear(); }
    bool empty() const { return listeners.empty(); }

    /// Calls those that were listening when the call began.
    void operator()(Args... args) const {
        const std::vector<Listener> present = listeners;
        for (const Listener& listener : present) {
            if (listener.owner) guarded([&] { listener.call(args...); });
        }
    }

private:
    struct Listener {
        Ref<Entity> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> listeners;
};

}  // namespace engine
