#pragma once

#include "battle/damage/DamageParent.h"
#include "engine/scene/Template.h"

namespace engine {
class SphereCollider;
class Tween;
}  // namespace engine

namespace arkon {

/// A bounding mine. Once it is armed, whatever walks or crawls into it makes it leap and burst in the air.
class MineScript : public SpecialDamageParent {
public:
    float radius = 0;  ///< Of the trigger, before the mine's scale. The blast reaches twice as far.
    engine::Ref<engine::SphereCollider> cc;
    engine::Ref<engine::Template> mineSet;  ///< Shown as it is laid.
    engine::Ref<engine::SceneObject> view;

    void setSettings(const std::string& name) override;
    void DoDamage() override;
    void Activate() { triggered = true; }

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    enum Clip { SetDown, Explosion, Jump, Contact };

    engine::Tween Rise(float by, float seconds) const;
    void Leap(float spinDelay) const;

    bool triggered = false;  ///< Armed.
    bool isAlreadyCollided = false;
};

}  // namespace arkon
