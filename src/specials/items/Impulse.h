#pragma once

#include "specials/items/SpecialBlast.h"

namespace arkon {

/// One strike of the electro-sputnik, a moment after its turn has come.
class Impulse : public SpecialBlast {
public:
    engine::Ref<engine::SceneObject> satellite;  ///< A child, which swoops down over the mark for the strike.
    float satelliteHeight = 0;                   ///< Above the mark.

    void setSettings(const std::string& name) override;
    void ShootToTarget(glm::vec3 point) override;
    void DoDamage() override;
    void Death() { object().destroy(); }

    void onStart() override;
    void onUpdate() override;

private:
    float t = 10;  ///< Seconds left to live.
    bool damageDone = false;
};

}  // namespace arkon
