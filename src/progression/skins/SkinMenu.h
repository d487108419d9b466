#pragma once

#include "engine/Resettable.h"
#include "progression/skins/SkinNames.h"

namespace arkon {

/// Knows which skin the tower wears.
class SkinMenu {
public:
    using SkinNames = arkon::SkinNames;

    static inline engine::Resettable<SkinNames> currentSkin{SkinNames::defaultSkin};

    static void DoUpgradesForCurrentSkin() {}
};

}  // namespace arkon
