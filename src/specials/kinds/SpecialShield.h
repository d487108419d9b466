#pragma once

#include "engine/Resettable.h"
#include "specials/SpecialContinious.h"

namespace arkon {

/// Keeps all harm from the tower for a time.
class SpecialShield : public SpecialContinious {
public:
    static inline engine::Resettable<bool> shieldOn{false};

    void HideShieldVfx() {}
};

}  // namespace arkon
