#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace arkon {

/// Anything with hit points. Inherit it virtually: every kind of taker brings it along.
class ILife {
public:
    virtual ~ILife() = default;

    virtual float Life() const = 0;
    virtual void SetLife(float value) = 0;
    virtual bool IsLive() const = 0;
    virtual std::string ID() const = 0;
    virtual engine::Ref<engine::SceneObject> GO() const = 0;

    /// Takes hit points away and nothing more: the reaction is a call of its own.
    void LoseLife(float amount) { SetLife(Life() - amount); }
};

}  // namespace arkon
