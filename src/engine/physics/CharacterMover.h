#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// The capsule of something that walks. Casts and triggers find it like any collider. Scenery (solid colliders that
/// aren't simulated) stops its moves, and touching scenery is a collision even when it got there by its transform.
/// It passes through other movers and through simulated bodies, so a crowd costs nothing extra.
class CharacterMover : public CapsuleCollider {
public:
    /// Moves the object by `offset`, sliding along the scenery in the way. Does nothing while disabled.
    void move(glm::vec3 offset);
    /// One frame's move at `velocity`, in units per second; its height is ignored and gravity takes that place.
    void walk(glm::vec3 velocity);
    /// The last move ended on top of something.
    bool isGrounded() const { return *grounded; }

private:
    Transient<bool> grounded;
    Transient<float> fallSpeed;
};

}  // namespace engine
