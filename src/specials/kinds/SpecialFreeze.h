#pragma once

#include "engine/Resettable.h"
#include "specials/Special.h"

namespace arkon {

/// Freezes every enemy.
class SpecialFreeze : public Special {
public:
    static inline engine::Resettable<bool> isActive{false};

    void ShowFrozenFrame() {}
    void HideFrozenFrame() {}
    void HideFrozenFrameAnimated() {}
};

}  // namespace arkon
