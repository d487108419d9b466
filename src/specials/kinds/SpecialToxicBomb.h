#pragma once

#include "specials/aiming/SpecialMarked.h"

namespace arkon {

class WeaponToxicBomb;

/// Leaves a toxic pool at every mark.
class SpecialToxicBomb : public SpecialMarked {
public:
    SpecialToxicBomb() : SpecialMarked({0, 1, 0, 1}, {0, 1, 0, 1}, {2, 5}) {}

    engine::Ref<WeaponToxicBomb> weapon;  ///< A template.
    int countOfShots = 0;

    void setSettings(const std::string& name) override;
    void UseSpecial() override;
};

}  // namespace arkon
