#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace arkon {

/// Destroys its object a set time after it starts.
class SelfDestruct : public engine::Component {
public:
    float selfdestruct_in = 4;  ///< Seconds; 0 means never.

    void onStart() override {
        if (selfdestruct_in != 0) object().destroy(selfdestruct_in);
    }
};

/// Destroys its object once it has been running for a set time.
class ION : public engine::Component {
public:
    float lifeTime = 1.5f;  ///< Seconds left.

    void onUpdate() override {
        lifeTime -= engine::frameTime();
        if (lifeTime < 0) object().destroy();
    }
};

}  // namespace arkon
