#pragma once

#include <array>

#include "battle/weapons/WeaponArkonParent.h"
#include "engine/Resettable.h"
#include "engine/math/Curve.h"

namespace arkon {

/// The triple tap's ball of energy: it flies to the tapped point and bursts. Only one is ever in the air.
class WeaponSphere : public WeaponArkonParent {
public:
    /// The slots of `audioClips`.
    enum Clip { Launch, Burst, Empty };

    float radius = 50;
    float percentMaxEnergy = 0;                 ///< Its price, as a share of the tower's maximum energy.
    float time = 0.4f;                          ///< Real seconds of flight.
    engine::Ref<engine::Template> viewOnArkon;  ///< The flash of the launch; optional.
    engine::Ref<engine::SceneObject> viewGood;
    engine::Ref<engine::Template> splashGood;

    static bool IsAvailable() { return available; }

    void setSettings(const std::string& name) override;
    /// Warns the player when it refuses.
    bool Check(float energy) override;
    /// Launches it, and charges the price.
    void ShootToTarget(glm::vec3 point) override;

    void onDestroy() override;

private:
    void Updating() override;
    void Detonate();

    static inline engine::Resettable<bool> available{true};

    float energyCost = 1;
    std::array<engine::Curve, 3> positionAxes;
    float inTime = 0;
    bool flying = false;
};

/// Lays the ground part of the sphere's explosion on the ground, or hides it when the burst is high in the air.
class SphereSplashConrtol : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ground;
    float plusOnGround = 2;

    void onStart() override;
};

}  // namespace arkon
