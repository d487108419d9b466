#pragma once

#include "engine/scene/Component.h"

namespace arkon {

/// Sends a pooled body off sideways, tumbling, whenever it appears. Explosions only throw their parts upward.
class Scatter : public engine::Component {
public:
    float speed = 0;  ///< The most, in units per second.

    /// The body has to come before this on the object.
    void onEnable() override;
};

}  // namespace arkon
