#pragma once

#include "progression/skins/SkinNames.h"

namespace arkon {

SkinNames CurrentSkin();

/// Something that two of the tower's skins have their own kind of, while the others share one.
template <class T>
struct SkinLook {
    T defaultSkin;
    T redArmy;
    T blackSkin;

    const T& Current() const {
        const SkinNames skin = CurrentSkin();
        if (skin == SkinNames::redArmy) return redArmy;
        return skin == SkinNames::blackSkin ? blackSkin : defaultSkin;
    }
};

}  // namespace arkon
