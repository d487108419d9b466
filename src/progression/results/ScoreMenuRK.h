#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// The victory screen.
class ScoreMenuRK : public engine::Component {
public:
    static inline engine::Ref<ScoreMenuRK> instance;

    void onCreate() override { instance = this; }

    void NoMercy() {}
    void LoadFireWorks() {}
    void CreateFirework(float /*secs*/) {}
};

}  // namespace arkon
