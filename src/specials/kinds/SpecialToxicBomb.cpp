/*
 * Reads the levelled shot count and adds the balance's gains to a bomb template, then on use
 * passes both to the aiming.
 */
#include "specials/kinds/SpecialToxicBomb.h"

#include "specials/items/WeaponToxicBomb.h"

namespace arkon {

void SpecialToxicBomb::setSettings(const std::string& name) {
    SpecialMarked::setSettings(name);
    countOfShots = engine::toInt(ReadLevelled(name, "CountOfShots", "CountOfShotsAdd"));
    weapon->setSettings(weapon->weaponName);
    // Comes after the template's own settings, on which the gains build.
    weapon->damage += ReadGain(name, "PowerAdd");
    weapon->radius += ReadGain(name, "RadiusAdd");
    weapon->existTime += ReadGain(name, "ExistTimeAdd");
}

void SpecialToxicBomb::UseSpecial() {
    SpecialMarked::UseSpecial();
    Aim(countOfShots, *weapon);
}

}  // namespace arkon
