#include "progression/upgrades/SpecialUpgrade.h"

#include <algorithm>

#include "specials/Special.h"
#include "specials/SpecialsLogic.h"

namespace arkon {

void SpecialUpgrade::DoWhenBuy() {
    Special& special = SpecialsLogic::At(indexSpecial);
    // A first research can end in mid-battle, and its hot button has to work from then on.
    if (level == 1) special.Reset();

    auto& slots = SpecialsLogic::instance->hotsSpecials;
    const auto free = std::ranges::find(slots, false, &SpecialHot::Chosen);
    if (free == slots.end() || SpecialsLogic::IsSpecialInHots(special) >= 0) return;
    free->SetSpecial(special, indexSpecial);
    SpecialsLogic::HotsSave();
}

}  // namespace arkon
