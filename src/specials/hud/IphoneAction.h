#pragma once

#include "engine/scene/Component.h"

namespace arkon {

/// Opens the pause panel when the player leaves the application in the middle of a battle.
class IphoneAction : public engine::Component {
public:
    void onApplicationPause(bool paused) override;
};

}  // namespace arkon
