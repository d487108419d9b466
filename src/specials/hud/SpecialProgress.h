#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// The HUD's bar of a running special.
class SpecialProgress : public engine::Component {
public:
    void StopProgress(const std::string& /*specialName*/) {}
};

}  // namespace arkon
