#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// The twelve specials.
class SpecialsLogic : public engine::Component {
public:
    static inline engine::Ref<SpecialsLogic> instance;

    void onCreate() override { instance = this; }

    void ResetAll() {}
    static void ClearSpecials() {}
};

}  // namespace arkon
