#pragma once

#include "progression/upgrades/Upgrade.h"

namespace arkon {

/// The research level of one special, which reads it from the save by itself.
class SpecialUpgrade : public Upgrade {
public:
    int indexSpecial = 0;  ///< Into SpecialsLogic::specials.

private:
    /// Puts the special into the first free hot slot, unless it has one.
    void DoWhenBuy() override;
};

}  // namespace arkon
