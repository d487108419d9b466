#pragma once

namespace arkon {

/// The battle's damage clock: real time that stops in a pause, so slowed time doesn't weaken the player.
class XTime {
public:
    /// The real seconds that this frame covers. In a contact, those that the physics step covers, so that damage
    /// dealt by contact is the same at every frame rate.
    static float DeltaTime();
};

}  // namespace arkon
