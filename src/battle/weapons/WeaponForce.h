#pragma once

#include "battle/weapons/WeaponArkonParent.h"

namespace arkon {

/// Grabs the unit under the finger, carries it through the air, and throws it to its death when the finger lifts.
class WeaponForce : public WeaponArkonParent, public IForceDealer {
public:
    /// The slots of `audioClips`.
    enum Clip { Throw, Grab };

    engine::Ref<engine::Template> liftEffectPrefab;
    float someK = 0.4f;  ///< How much of an upward drag becomes height.

    void ShootToTarget(glm::vec3 point) override;
    void DoForce(IForceTaker& victim) override { victim.TakeForce(*this); }
    void Release(IForceTaker& victim, glm::vec3 direction) override;

    void onTriggerEnter(engine::Collider& other) override;
    void onDestroy() override;

private:
    void Updating() override;
    /// Makes the finger's present place the start of the drag, for a unit at `x`.
    void Anchor(float x);
    void Drag();
    /// Puts the held unit back into play, unharmed.
    void LetGo();

    engine::Ref<IForceTaker> taker;
    std::string takerTag;
    engine::Ref<engine::SceneObject> liftEffect;
    glm::vec2 touch{0};   ///< Where the finger was anchored, in pixels.
    glm::vec2 touch2{0};  ///< Where it is.
    glm::vec3 startPos{0};
    glm::vec3 curPos{0};
    float angle = 0;        ///< Radians between the camera's view and the vertical.
    float distToArkon = 0;  ///< From the camera to the tower, less the near clip, as at the grab.
    float distToUnit = 0;   ///< Along the view, at the anchor.
};

}  // namespace arkon
