#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// A special that runs for a time.
class SpecialContinious : public engine::Component {
public:
    bool exist = false;  ///< The effect is running.

    virtual void OnTurnOff() { exist = false; }
};

}  // namespace arkon
