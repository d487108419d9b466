/*
 * Sets the chain's bolts and its energy threshold from the saved level, with or without a skin's
 * levels.
 */
#include "progression/upgrades/ChainLightningUpgrade.h"

#include "battle/weapons/WeaponChainLightning.h"
#include "core/settings/XMLTest.h"

namespace arkon {

void ChainLightningUpgrade::setSettings(const std::string& section) {
    Upgrade::setSettings(section);
    boltsAdd = XMLTest::GetInt(section, "BoltsAdd");
    startEnergyNeed = WeaponChainLightning::needEnergyToSpawn;
}

void ChainLightningUpgrade::Call() {
    // An unbought upgrade leaves the chain untouched here, whereas CallSkinUpgrade applies the
    // lent levels even at saved level 0.
    if (Check()) Apply(level);
}

void ChainLightningUpgrade::CallSkinUpgrade(int levelUp) {
    Check();
    Apply(level + levelUp);
}

void ChainLightningUpgrade::Apply(int atLevel) const {
    chain->bolts = boltsAdd * atLevel;
    WeaponChainLightning::needEnergyToSpawn = startEnergyNeed * chain->energyCost;
}

}  // namespace arkon
