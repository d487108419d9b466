#include "progression/upgrades/SpecialUpgrade.h"

#include <algorithm>

#include "specials/Special.h"
#include "specials/SpecialsLogic.h"

namespace arkon {

void SpecialUpgrade::DoWhenBuy() {
    Special& special = SpecialsLogic::At(indexSpecial);
    // A first research owns the special at once: left unowned until the next battle, it would lose the slot it takes
    // below at the next restore of the progress (after the battle, or at the boot's second restore).
    if (level == 1) special.Reset();

    auto& slots = SpecialsLogic::instance->hotsSpecials;
    const auto free = std::ranges::find(slots, false, &SpecialHot::Chosen);
    if (free == slots.end() || SpecialsLogic::IsSpecialInHots(special) >= 0) return;
    free->SetSpecial(special, indexSpecial);
    SpecialsLogic::HotsSave();
}

}  // namespace arkon
