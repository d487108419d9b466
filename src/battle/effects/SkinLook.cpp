/*
 * Reads the skin afresh on each call, so SkinLook follows later changes.
 */
#include "battle/effects/SkinLook.h"

#include "progression/skins/SkinMenu.h"

namespace arkon {

SkinNames CurrentSkin() {
    return SkinMenu::currentSkin;
}

}  // namespace arkon
