#pragma once

#include "specials/aiming/SpecialMarked.h"

namespace arkon {

class AtomicBombScript;

/// One bomb that clears the field. Once it has won a battle it has to be bought again.
class SpecialAtomicBomb : public SpecialMarked {
public:
    SpecialAtomicBomb() : SpecialMarked({1, 0, 0, 1}, {1, 0, 0, 1}, {2, 8}) {}

    engine::Ref<AtomicBombScript> atom;  ///< A template.

    void setSettings(const std::string& name) override;
    void UseSpecial() override;
    void CheckConsumable() override;

private:
    void LeaveHotSlot();
};

}  // namespace arkon
