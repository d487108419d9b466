/*
 * Aims a single bomb, holds the spawning for a moment and takes the special out of its hot slot
 * shortly after use. The stored count is cleared separately, in CheckConsumable.
 */
#include "specials/kinds/SpecialAtomicBomb.h"

#include "battle/level/Level.h"
#include "core/save/Prefs.h"
#include "specials/SpecialsLogic.h"
#include "specials/aiming/SpecialTouchManager.h"
#include "specials/hud/LevelUIController.h"
#include "specials/items/AtomicBombScript.h"

namespace arkon {

constexpr float kSpawnHold = 3;  ///< Seconds.

void SpecialAtomicBomb::setSettings(const std::string& name) {
    SpecialMarked::setSettings(name);
    atom->setSettings(atom->weaponName);
}

void SpecialAtomicBomb::UseSpecial() {
    SpecialMarked::UseSpecial();
    Aim(1, *atom);
    Level::instance->setEnabled(true);
    Level::instance->SetPause(kSpawnHold);
    SpecialTouchManager::instance->SetDelay(0.1f, {*this, &SpecialAtomicBomb::LeaveHotSlot});
}

void SpecialAtomicBomb::LeaveHotSlot() {
    const int slot = SpecialsLogic::IsSpecialInHots(*this);
    // The special may not be in a hot slot at all, and this value must not be used as an index.
    if (slot == SpecialsLogic::kNoSlot) return;
    SpecialsLogic::instance->hotsSpecials[slot].Clear();
    LevelUIController::instance->UpdateHotSpecials();
}

void SpecialAtomicBomb::CheckConsumable() {
    // While uses are left the save stays untouched; at zero, 0 is written and saved at once.
    if (countOfUseSpecial > 0) return;
    Prefs::SetInt(SaveKey(), 0);
    Prefs::Save();
}

}  // namespace arkon
