#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Destroys a loose effect's object a set time after it first runs.
class Lifetime : public Component {
public:
    explicit Lifetime(float seconds) : seconds(seconds) {}

    float seconds;  ///< Of game time.

    void onStart() override { object().destroy(seconds); }
};

}  // namespace engine
