#pragma once

#include "units/soldiers/ExplosiveSoldier.h"

namespace arkon {

class UnitMissilerWeapon;

/// The missile soldier: he aims, fires and reloads until his missiles are spent, and then runs away.
class UnitMissiler : public ExplosiveSoldier {
public:
    engine::Ref<UnitMissilerWeapon> weapon;
    engine::Ref<engine::SceneObject> slot;       ///< Where a loaded missile sits.
    engine::Ref<engine::SceneObject> hand;       ///< Holds it during the reload, at a tenth of its own scale.
    engine::Ref<engine::SceneObject> smokeBack;  ///< Plays when it is switched on.
    int shot = 99;                               ///< Missiles left.

    void setSettings(const std::string& name) override;

    /// Loads the next missile, if there is one, and goes on.
    void Reload();
    /// Turns his back on the tower and leaves the field.
    void RunAway();
    /// Lets the held aim go, and fires at the end of the clip.
    void ResumeAni();
    void Shoot();
    /// The next missile in his hand, and then in the launcher.
    void TakeInHand();
    void SetInWeapon();
    /// Lets a held aim go after `secs`, and fires halfway through the clip.
    void StopAttackAniFor(float secs);

protected:
    void Load() override;
    void OnSearch() override;
    void OnFind() override;
    void AttackAni() override;
    void CancelAttack() override;
    bool IsPinnedDown() const override { return state == States::Quakeed; }
    void Ignite() override;
    void ViewSplashExplosion() override { SetOffBomb(Impact); }

private:
    enum Sound { Launch, Impact };

    /// Lets the clip run on, and fires after `share` of it.
    void ReleaseAim(float share);

    float distanceAttackOffset = 0;
};

}  // namespace arkon
