#pragma once

#include "specials/aiming/SpecialMarked.h"

namespace arkon {

class Impulse;

/// Strikes every mark from orbit.
class SpecialElectroSputnik : public SpecialMarked {
public:
    SpecialElectroSputnik() : SpecialMarked({0, 0, 1, 1}, {0, 0, 1, 1}, {2, 8}) {}

    engine::Ref<Impulse> item;  ///< A template.
    int countOfShots = 4;       ///< Marks to place; the balance sets them.

    void setSettings(const std::string& name) override;
    void UseSpecial() override;
    /// The launch, on Go.
    void PlaySound();
};

}  // namespace arkon
