#pragma once

#include "specials/SpecialContinious.h"

namespace arkon {

class WeaponArkonParent;

/// Lends the tower a laser for a time. Its item is that weapon's template.
class SpecialLaser : public SpecialContinious {
public:
    engine::Ref<SpecialContinious> concurent;  ///< Turned off when the laser starts.

    void TurnOn() override;
    void OnTurnOff() override;

private:
    enum Clip { Charge, Hum };

    void LaserBgSound();

    engine::Ref<WeaponArkonParent> lastWeapon;
    engine::Ref<AudioSourceRK> sourceBgLoop;
};

}  // namespace arkon
