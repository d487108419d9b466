#pragma once

#include "battle/damage/DamageParent.h"
#include "engine/math/Curve.h"
#include "engine/scene/Template.h"

namespace arkon {

/// The atomic bomb. It goes off at whatever it touches first, and then everything on the field dies.
class AtomicBombScript : public SpecialDamageParent {
public:
    engine::Ref<engine::Template> explosionPreFab;
    float speed = 0;
    float height = 0;            ///< Above the mark, at the start.
    float explosionLight = 16;   ///< The scene light's intensity at the peak of the flash.
    float timeLight = 1;         ///< Seconds from the explosion to that peak.
    float timeLightDown = 0.5f;  ///< Seconds from there back to the light before.

    void setSettings(const std::string& name) override;
    void ShootToTarget(glm::vec3 point) override;
    void DoDamage() override;

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void DestroyIt();

    enum Clip { Explosion, Falling };

    bool detonated = false;
    float curLight = 0;
    engine::Curve lightCurve;
    float currentTime = 0;  ///< Since the explosion.
    float randSpeedZ = 0;
};

}  // namespace arkon
