#pragma once

#include "battle/weapons/WeaponArkonParent.h"

namespace arkon {

/// What the lightning and the laser share: they stay at the tower, reach out to a trigger on the aimed point, hum,
/// scorch the ground, and count as one hit or one miss.
class WeaponBeam : public WeaponArkonParent {
public:
    engine::Ref<engine::Template> energyDecal;
    float waitTime;  ///< Seconds on the ground for each scorch mark.

    void ShootToTarget(glm::vec3 point) override;

protected:
    explicit WeaponBeam(float scorchInterval) : waitTime(scorchInterval) {}

    /// Where sparks and flashes go: clear of the ground.
    glm::vec3 ImpactPoint() const { return target + glm::vec3(0, 5, 0); }
    /// Clip 0 and then clip 1 in a loop, on `audioSource`.
    void StartHum(float volume);
    void ScorchGround();
    void ReportHit();
    void ReportMissUnlessHit() const;

    // The flare at the tower's core
    static void FlareTower();
    static void TintTower(engine::Color color);
    static void CalmTower();

private:
    float timer = 0;
    bool isHitSendEvent = false;
};

}  // namespace arkon
