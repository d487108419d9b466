#pragma once

#include "specials/items/SpecialBlast.h"

namespace arkon {

class Bomber;

/// An air strike's shell: it falls on its mark, faster and faster, and explodes on the ground.
class AirStrikeWeapon : public SpecialBlast {
public:
    float height = 0;  ///< Above the mark, at the start.
    float speed = 0;
    engine::Ref<Bomber> bomber;                 ///< A template.
    engine::Ref<engine::SceneObject> bombView;  ///< Hidden until the shell is below its bomber.

    void setSettings(const std::string& name) override;
    void ShootToTarget(glm::vec3 point) override;
    void DoDamage() override;

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    enum Clip { Falling, Explosion };
};

}  // namespace arkon
