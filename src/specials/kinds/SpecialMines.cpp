/*
 * Raises a mine template by research level and, on use, hands it to the touch manager with the
 * number of mines.
 */
#include "specials/kinds/SpecialMines.h"

#include "specials/aiming/SpecialTouchManager.h"
#include "specials/items/MineScript.h"

namespace arkon {

void SpecialMines::setSettings(const std::string& name) {
    Special::setSettings(name);
    countOfMines = engine::toInt(ReadLevelled(name, "CountOfMines", "CountOfMinesAdd"));

    // Level 1 adds nothing; at level 4 a damageAdd of 10 adds 30.
    const auto levelsAbove = static_cast<float>(levelSpecial) - 1;
    mine->setSettings(mine->weaponName);
    mine->damage += damageAdd * levelsAbove;
    mine->radius += radiusAdd * levelsAbove;
}

void SpecialMines::UseSpecial() {
    Special::UseSpecial();
    SpecialTouchManager::instance->AddSpecial(*this, countOfMines, *mine);
}

}  // namespace arkon
