#pragma once

#include "engine/Resettable.h"
#include "gui/menus/MenuParentNew.h"
#include "progression/skins/SkinNames.h"

namespace arkon {

/// Knows which skin the tower wears.
class SkinMenu : public MenuParentNew {
public:
    using SkinNames = arkon::SkinNames;

    static inline engine::Ref<SkinMenu> instance;
    static inline engine::Resettable<SkinNames> currentSkin{SkinNames::defaultSkin};

    static void Init() {}
    static void SetCurrentSkin() {}
    static void DoUpgradesForCurrentSkin() {}
};

}  // namespace arkon
