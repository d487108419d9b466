/*
 * Reads the strike's shot count and weapon values with their gains, then starts aiming with that
 * many marks.
 */
#include "specials/kinds/SpecialAirStrike.h"

#include "specials/items/AirStrikeWeapon.h"

namespace arkon {

void SpecialAirStrike::setSettings(const std::string& name) {
    SpecialMarked::setSettings(name);
    countOfShots = engine::toInt(ReadLevelled(name, "CountOfShots", "CountOfShotsAdd"));
    weapon->setSettings(weapon->weaponName);
    // The gains go on top, so the weapon's own settings are read first.
    weapon->damage += ReadGain(name, "PowerAdd");
    weapon->radius += ReadGain(name, "RadiusAdd");
}

void SpecialAirStrike::UseSpecial() {
    SpecialMarked::UseSpecial();
    Aim(countOfShots, *weapon);
}

}  // namespace arkon
