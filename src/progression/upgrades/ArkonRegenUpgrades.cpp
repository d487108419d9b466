/*
 * Sets a regeneration rate of the tower in proportion to the level, through a reference that each
 * subclass supplies.
 */
#include "progression/upgrades/ArkonRegenUpgrades.h"

#include "battle/tower/ArkonScript.h"
#include "core/settings/XMLTest.h"

namespace arkon {

void RegenUpgrade::setSettings(const std::string& section) {
    Upgrade::setSettings(section);
    addRegen = XMLTest::GetFloat(section, "Add");
    // Must run before the upgrade is first applied, or the start would already contain its bonus.
    startRegen = Rate();
}

void RegenUpgrade::CallSkinUpgrade(int levelUp) {
    Check();
    // Computed from the start rate, so repeated calls don't add up.
    Rate() = startRegen + addRegen * static_cast<float>(level + levelUp);
}

float& ArkonLifeRegenUpgrade::Rate() const {
    return ArkonScript::instance->lifeRegen;
}

float& ArkonRegenUpgrade::Rate() const {
    return ArkonScript::instance->energyRegen;
}

}  // namespace arkon
