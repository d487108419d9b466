#pragma once

#include <glm/vec3.hpp>

namespace arkon {

/// A member of an effect pool.
class IActivable {
public:
    virtual ~IActivable() = default;

    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(glm::vec3 position) = 0;
    /// Starts it afresh, even if it is still showing.
    virtual void Activate(glm::vec3 position) = 0;
    virtual void DeActivate() = 0;
};

}  // namespace arkon
