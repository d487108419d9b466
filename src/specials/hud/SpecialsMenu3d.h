#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// The pause menu, where specials are chosen.
class SpecialsMenu3d : public engine::Component {
public:
    static inline engine::Ref<SpecialsMenu3d> instance;

    void onCreate() override { instance = this; }

    void DisableButtons() {}
};

}  // namespace arkon
