#pragma once

#include "specials/aiming/SpecialMarked.h"

namespace arkon {

class AirStrikeWeapon;

/// Drops a shell on every mark.
class SpecialAirStrike : public SpecialMarked {
public:
    SpecialAirStrike() : SpecialMarked({0, 1, 1, 1}, {1, 0, 0, 1}, {2, 5}) {}

    engine::Ref<AirStrikeWeapon> weapon;  ///< A template.
    int countOfShots = 5;                 ///< Marks to place; the balance sets them.

    void setSettings(const std::string& name) override;
    void UseSpecial() override;
};

}  // namespace arkon
