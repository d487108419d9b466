#pragma once

#include "battle/damage/DamageInterfaces.h"
#include "battle/damage/DamageParent.h"

namespace engine {
class CapsuleCollider;
}  // namespace engine

namespace arkon {

/// The toxic bomb: it falls on its mark and lies there as a pool, which eats whatever walks into it.
class WeaponToxicBomb : public SpecialDamageParent, public IToxicDealer {
public:
    /// The radius that the pool's visual is made to.
    static constexpr float kPoolViewRadius = 60;

    float height = 400;  ///< Above the mark, at the start.
    float speed = 500;
    float radius = 30;    ///< Of the pool.
    float existTime = 5;  ///< Seconds that the pool lasts.

    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::SceneObject> waterPreFab, explosionPreFab, bombView;  ///< Children.

    void setSettings(const std::string& name) override;
    void ShootToTarget(glm::vec3 point) override;
    void End();

    float Radius() const override;
    glm::vec3 Position() const override { return object().position(); }
    void MakeToxicDamage(IToxicTaker& taker) override;

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;

private:
    enum Clip { Falling, Impact };

    bool hit = false;
};

}  // namespace arkon
