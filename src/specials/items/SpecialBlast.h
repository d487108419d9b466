#pragma once

#include "battle/damage/DamageParent.h"
#include "engine/scene/Template.h"

namespace arkon {

/// A special's item that ends in a blast which shakes the camera.
class SpecialBlast : public SpecialDamageParent {
public:
    float radius = 0;
    engine::Ref<engine::Template> viewSplash;

protected:
    void Explode(glm::vec3 centre, const AudioClip& sound) const;
};

}  // namespace arkon
