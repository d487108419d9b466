#pragma once

#include "engine/scene/Component.h"

namespace arkon {

/// While the freeze special lasts, freezes the enemies that have come since, for the time that is left.
class FreezeLoop : public engine::Component {
public:
    /// While the loop runs, only puts its end off to the later of the two. Both times are seconds of game time.
    void Start(float freezeTime, float updateInterval);
    /// Ends the snow and the special's progress bar with the loop, if it runs.
    void Stop();

private:
    void WaitForNext();
    void FreezeAll();

    bool running = false;
    float interval = 0;
    double endTime = 0;
};

}  // namespace arkon
