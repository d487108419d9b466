#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// A body that a unit carries hidden, and may leave behind when it dies.
class IDeathView {
public:
    virtual ~IDeathView() = default;

    /// It has been shown.
    virtual bool IsStart() const = 0;
    /// It has ended.
    virtual bool Dead() const = 0;
    virtual engine::SceneObject& DeathView() const = 0;
    virtual void ShowDeath() = 0;
    virtual void Die() = 0;
};

}  // namespace arkon
