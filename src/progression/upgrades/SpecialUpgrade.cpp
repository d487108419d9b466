#include "progression/upgrades/SpecialUpgrade.h"

#include <algorithm>

#include "specials/Special.h"
#include "specials/SpecialsLogic.h"

namespace arkon {

void SpecialUpgrade::DoWhenBuy() {
    Special& special = SpecialsLogic::At(indexSpecial);

    auto& slots = SpecialsLogic::instance->hotsSpecials;
    const auto free = std::ranges::find(slots, false, &SpecialHot::Chosen);
    if (free == slots.end() || SpecialsLogic::IsSpecialInHots(special) >= 0) return;
    free->SetSpecial(special, indexSpecial);
    SpecialsLogic::HotsSave();
}

}  // namespace arkon
