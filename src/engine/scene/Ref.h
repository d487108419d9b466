#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/scene/Entity.h"

namespace engine {

class Template;

/// Thrown by following a false Ref and caught by `guarded`: the fault costs one callback, not the player's game.
struct DeadReference {};

namespace detail {
/// Logs an error that names the Ref's type, then throws DeadReference.
[[noreturn]] void followDeadReference(const char* where);
}  // namespace detail

/// The engine enters game code only through this.
template <class Function>
void guarded(Function&& function) {
    try {
        std::forward<Function>(function)();
    } catch (const DeadReference&) {  // NOLINT(bugprone-empty-catch): logged where it was thrown.
    }
}

/// A stored reference to an entity, or to an interface of one, that turns false when the entity is gone.
/// `T` may be incomplete wherever the Ref is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) {
        const Entity* entity = dynamic_cast<const Entity*>(target);
        if (!entity) return;
        id_ = entity->id();
        offset = static_cast<int>(reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(entity));
    }
    template <class Derived>
        requires std::is_convertible_v<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    /// In a copied tree, a Ref into the tree follows it. A Ref to a template always means the template itself.
    Ref(const Ref& other)
        : id_(std::is_same_v<T, Template> ? other.id_ : CopyScope::map(other.id_)), offset(other.offset) {}
    Ref& operator=(const Ref&) = default;

    /// Null when the target is gone. Keep the pointer no longer than the present call.
    T* get() const {
        Entity* entity = Entity::find(id_);
        return entity ? reinterpret_cast<T*>(reinterpret_cast<char*>(entity) + offset) : nullptr;
    }
    explicit operator bool() const { return Entity::find(id_) != nullptr; }
    T* operator->() const {
        T* target = get();
        if (!target) detail::followDeadReference(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same entity as another of its classes or interfaces; false when it isn't one.
    template <class Other>
    Ref<Other> as() const {
        return dynamic_cast<Other*>(Entity::find(id_));
    }

    /// Stays the same after the target is gone.
    Id id() const { return id_; }

    /// All false Refs are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return Entity::find(a.id_) == Entity::find(b.id_); }

private:
    Id id_;
    int offset = 0;  ///< Bytes from the Entity to the T inside the same object; a copy has the same layout.
};

}  // namespace engine
