#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Contacts.h"

namespace engine {

class BodyProxy;
class Space;

/// The physics service as the frame loop and the physics components see it. Game code uses Physics.h.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Simulates kPhysicsStep seconds, then hands out the contacts.
    void step();
    /// Once a frame, after its steps: puts every body's transform `fraction` of the way through the last step.
    void present(float fraction);

    /// Makes what has been enabled since the last step visible to queries.
    void admitNewcomers();
    Space& space() { return *space_; }
    Contacts& contacts() { return contacts_; }

private:
    /// Brings Bullet up to date with whatever the game has done to components and transforms.
    void catchUp();

    std::unique_ptr<Space> space_;
    Contacts contacts_;
    std::vector<BodyProxy*> simulated;  ///< Parents before children; valid from catchUp until game code next runs.
};

PhysicsWorld& physics();

}  // namespace engine
