#pragma once

#include "engine/Resettable.h"
#include "engine/scene/Component.h"

namespace arkon {

/// Shows the averaged frame rate in the label on its object.
class FPSScript : public engine::Component {
public:
    static inline engine::Resettable<float> fps;  ///< The last average, a whole number.

    float updateInterval = 0.1f;  ///< Seconds of game time to an average.

    void onStart() override { timeleft = updateInterval; }
    void onUpdate() override;

private:
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
};

}  // namespace arkon
