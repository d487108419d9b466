#pragma once

#include <utility>

namespace engine {

/// Running state inside a component: a copy of the component starts with a fresh `T`, which needn't be copyable.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient& /*original*/) {}
    Transient& operator=(const Transient&) = delete;

    Transient& operator=(T other) {
        value = std::move(other);
        return *this;
    }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

private:
    T value{};
};

}  // namespace engine
