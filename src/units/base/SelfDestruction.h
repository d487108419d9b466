#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// Removes its object once that has left the field. A unit counts as having run away.
class SelfDestruction : public engine::Component {
public:
    void onStart() override;

    /// Holds the checks off for `delay` seconds.
    void DoCheckDelay(float delay);

    static bool IsOffField(glm::vec3 point);

private:
    void Check();
};

}  // namespace arkon
