#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// The hub between battles.
class TransitionMenuRK2 : public engine::Component {
public:
    enum class State { InGame, OutGame };

    static inline engine::Ref<TransitionMenuRK2> instance;

    void onCreate() override { instance = this; }

    bool create = false;

    void Create(State /*newState*/) { create = true; }
    void DestroyElements() { create = false; }
};

}  // namespace arkon
